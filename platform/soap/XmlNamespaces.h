#pragma once

// Namespaces of the SOAP 1.1 envelope and of XML Schema, shared by writer and reader.
namespace soap::xmlns {

inline constexpr char kEnvelope[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char kEnvelope12[] = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr char kEncoding[] = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr char kXsd[] = "http://www.w3.org/2001/XMLSchema";
inline constexpr char kXsi[] = "http://www.w3.org/2001/XMLSchema-instance";

} // namespace soap::xmlns
