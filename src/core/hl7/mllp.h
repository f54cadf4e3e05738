#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The MLLP block that carries one HL7 message over a byte stream or in one datagram:
// 0x0B, the message bytes, 0x1C 0x0D.
namespace mllp {

inline constexpr char startBlock = 0x0B;
inline constexpr char endBlock = 0x1C;
inline constexpr char carriageReturn = 0x0D;

// The payload in one frame, ready to write.
QByteArray wrap(QByteArrayView payload);

} // namespace mllp
