#pragma once

#include <string>
#include <string_view>

namespace nuffo {

// AES-256-CBC as the advert server reads it: the key is the SHA-256 of the text key, the initialisation vector is
// zero and the padding is PKCS#7. Equal texts give equal bytes, so this disguises identifiers and keeps no secrets.
std::string encrypt_aes256_cbc(std::string_view plain, std::string_view text_key);

// The standard alphabet with its trailing "=", on one line.
std::string to_base64(std::string_view bytes);

}  // namespace nuffo
