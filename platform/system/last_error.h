#pragma once

#include <cstdint>

using DWORD = std::uint32_t;

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_NAME = 123;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;

// The calling thread's last system error code, as the system functions leave it.
DWORD GetLastError();
void SetLastError(DWORD code);
