#pragma once
// The hub owner's name as the hub stores it: up to 50 bytes, ended by the first zero
// byte when shorter, written by the tools of the hub's own world in either UTF-8 or the
// Chinese Windows code page.
#include <QString>
#include <cstddef>

// The bytes up to the first zero (all of them when there is none) as text: UTF-8 when they
// are valid UTF-8, a character cut off by the end of the field dropped; otherwise
// GB18030, the superset of the Chinese Windows code page, where a byte that forms no
// character becomes one replacement character and the rest still reads.
QString OwnerName(const char* bytes, std::size_t size);
