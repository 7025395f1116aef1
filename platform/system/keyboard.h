/*
 * Gives key events their numbers: two flag bits that can be joined with OR, and Shift and Control
 * codes, side-neutral and per side.
 */
#pragma once

#include <cstdint>

// Key event values as keybd_event takes them.
using BYTE = std::uint8_t;
using DWORD = std::uint32_t;
using ULONG_PTR = std::uintptr_t;

constexpr DWORD KEYEVENTF_EXTENDEDKEY = 1;
constexpr DWORD KEYEVENTF_KEYUP = 2;

constexpr BYTE VK_SHIFT = 0x10;
constexpr BYTE VK_CONTROL = 0x11;
constexpr BYTE VK_LSHIFT = 0xA0;
constexpr BYTE VK_RSHIFT = 0xA1;
constexpr BYTE VK_LCONTROL = 0xA2;
constexpr BYTE VK_RCONTROL = 0xA3;
