#pragma once

#include <string>
#include <string_view>

namespace mv {

// The key the document scrambles the service login with.
inline constexpr std::u16string_view kLoginKey = u"pobvexumtaqr";

// The most bytes a scrambled login holds, login, separator and password together: the decoder
// reads no more pairs than this.
inline constexpr std::size_t kLargestScrambledBytes = 255;

struct ServiceLogin {
    std::u16string login;
    std::u16string password;
};

// The text stored as UpdLogin: the login's bytes in the ANSI code page, then "|" and the
// password's when there is one, each XORed with the key's bytes in turn and written as two
// lower-case hexadecimal digits. At most kLargestScrambledBytes bytes are scrambled; what lies
// beyond is cut. An empty login stores nothing, password or not. An empty key takes a fixed
// fallback key.
std::u16string EncodeLogin(std::u16string_view login, std::u16string_view password,
                           std::u16string_view key);

// The login and password of a stored text: the pairs are read up to the first that is not
// hexadecimal (a single last digit is read alone), the bytes unscrambled up to a zero byte and
// split at the first "|" after the first character.
ServiceLogin DecodeLogin(std::u16string_view stored, std::u16string_view key);

}  // namespace mv
