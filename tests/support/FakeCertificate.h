// The self-signed certificate of the fake server and its key. Made for the tests alone; it protects nothing.
#pragma once

namespace varlo::test {

inline constexpr char kFakeKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg8ykIGkjqVTAcWb0r
woyTZV9uChh9WYfOGUR+j+Jj50WhRANCAARNMjaVjW8YM1J1HAYFqEqsq9c1dsbC
91cb1wNiyELRqkE1XyMZJX5KWTYJD1TGQnaE4va7V+1gMoFCU+m15iKT
-----END PRIVATE KEY-----)";

inline constexpr char kFakeCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBhDCCASugAwIBAgIUX2Yj8gDzFB+OkzVfb/DKwo+MblwwCgYIKoZIzj0EAwIw
FzEVMBMGA1UEAwwMZmFrZS5leGFtcGxlMCAXDTI2MTEyMTEwMjgzM1oYDzIxMjYx
MDI4MTAyODMzWjAXMRUwEwYDVQQDDAxmYWtlLmV4YW1wbGUwWTATBgcqhkjOPQIB
BggqhkjOPQMBBwNCAARNMjaVjW8YM1J1HAYFqEqsq9c1dsbC91cb1wNiyELRqkE1
XyMZJX5KWTYJD1TGQnaE4va7V+1gMoFCU+m15iKTo1MwUTAdBgNVHQ4EFgQUcYo4
7Gb3n3LUAEQigeuDsZ9UVjAwHwYDVR0jBBgwFoAUcYo47Gb3n3LUAEQigeuDsZ9U
VjAwDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiAnu2LlXFD/T67b
nMq4l3D0nsET06yeyjv5n+zaJ/4FpwIgOY9al9ezcZLraGKeTtsCpZORj59HsOE6
6s61uyZpn1g=
-----END CERTIFICATE-----)";

} // namespace varlo::test
