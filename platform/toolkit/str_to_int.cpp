/*
 * Reads a number in two stages. StrToIntDef takes off blanks and sign and chooses the base by the
 * prefix; Hexadecimal or Decimal then reads the rest as unsigned through Digits and applies the
 * sign. Failure travels up as an empty optional and becomes the default in one place.
 */
#include "platform/toolkit/str_to_int.h"

#include <charconv>
#include <optional>

namespace {

// Rejects a second sign as well, since from_chars accepts no minus for an unsigned type and no
// plus at all.
std::optional<std::uint32_t> Digits(QByteArrayView digits, int base) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (digits.isEmpty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> Hexadecimal(QByteArrayView digits, bool negative) {
    const std::optional<std::uint32_t> pattern =
        digits.size() <= 8 ? Digits(digits, 16) : std::nullopt;
    if (!pattern)
        return std::nullopt;
    // Unsigned subtraction wraps instead of overflowing: "-$1" becomes 0xFFFFFFFF, which is -1.
    return static_cast<std::int32_t>(negative ? 0u - *pattern : *pattern);
}

std::optional<std::int32_t> Decimal(QByteArrayView digits, bool negative) {
    const std::optional<std::uint32_t> magnitude = Digits(digits, 10);
    // The negative side reaches one further: "-2147483648" is read, "2147483648" gives the
    // default.
    const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (!magnitude || *magnitude > limit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

} // namespace

std::int32_t StrToIntDef(QByteArrayView text, std::int32_t defaultValue) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const QByteArrayView rest = text.sliced(i);
    std::optional<std::int32_t> value;
    if (rest.startsWith('$') || rest.startsWith('x') || rest.startsWith('X'))
        value = Hexadecimal(rest.sliced(1), negative);
    else if (rest.startsWith("0x") || rest.startsWith("0X"))
        value = Hexadecimal(rest.sliced(2), negative);
    else
        value = Decimal(rest, negative);
    return value.value_or(defaultValue);
}
