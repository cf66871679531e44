/*
 * Turns text into AES-256-CBC bytes, and bytes into base64 text, through OpenSSL. The two
 * functions share no state; both size their output string before OpenSSL writes into it through a
 * raw pointer.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace nuffo {
namespace {

constexpr std::size_t kBlockSize = 16;

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* buffer_of(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string encrypt_aes256_cbc(std::string_view plain, std::string_view text_key) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> key{};
    SHA256(bytes_of(text_key), text_key.size(), key.data());
    constexpr std::array<unsigned char, kBlockSize> kZeroVector{};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // The padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16
    // become 32. The final resize cuts off what was not used.
    std::string result(plain.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!cipher || !EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), kZeroVector.data()) ||
        !EVP_EncryptUpdate(cipher.get(), buffer_of(result), &body, bytes_of(plain), static_cast<int>(plain.size())) ||
        !EVP_EncryptFinal_ex(cipher.get(), buffer_of(result) + body, &tail)) {
        throw std::runtime_error("AES-256-CBC is not available");
    }
    result.resize(static_cast<std::size_t>(body + tail));
    return result;
}

std::string to_base64(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // terminating zero that OpenSSL adds lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(buffer_of(text), bytes_of(bytes), static_cast<int>(bytes.size()));
    return text;
}

}  // namespace nuffo
