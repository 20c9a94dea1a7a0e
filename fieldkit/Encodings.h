#pragma once

#include <cstddef>
#include <string>

// Standard Base64 (RFC 4648 alphabet, "=" fill), as HTTP Basic credentials and WS-Security use.
std::string Base64encode(const void *data, size_t numBytes);
std::string Base64encode(const std::string &data);
// Strict decoding: false, with out emptied, when the text is not Base64.
bool Base64decode(const std::string &text, std::string &out);

// Percent encoding of every byte but the unreserved characters of RFC 3986 (letters, digits,
// "-", ".", "_", "~"), with upper-case hex digits as OAuth-style signatures need; a blank is
// "%20".
std::string urlEncode(const std::string &text);
// Turns each "%" and two hex digits into its byte. "+" stays "+" (tokens may hold it); a "%"
// that is not followed by two hex digits is kept as it stands.
std::string urlDecode(const std::string &text);
