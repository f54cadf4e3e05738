#!/usr/bin/python3
# A third column for bench/throughput.sh: what python-hl7 (python3-hl7) achieves on the same
# monitor messages as reference_client.cpp. Window 1 goes through hl7.client.MLLPClient, one
# send_message per message, each waiting for its reply; window 0 goes through the asyncio
# streams of hl7.mllp, one task writing every message while another reads every reply.
# Every reply is parsed and its MSA read, as a sender must to know what became of a message, and
# as tessaly-cli does; reference_client only counts frames, the least any client can do.
#   python_hl7_client.py HOST PORT COUNT WINDOW     WINDOW 1 or 0, as for reference_client
# Prints one line: "<count> <seconds> <messages per second>".
import asyncio
import sys
import time

import hl7.client
import hl7.mllp

FRAME_END = b"\x1c\r"


def message_of(number):
    # The bytes reference_client sends, without the MLLP envelope, which the library adds.
    control_id = "MSG%d" % (1772716029123 + number)
    return (
        "MSH|^~\\&|MONITOR|ICU|MORLENT|HOSPITAL|20260305140709||ORU^R01|" + control_id
        + "|P|2.5\rPID|1||P001||John^Doe||19810101|M\rOBR|1||" + control_id[3:]
        + "|VITALS^Vital Signs\rOBX|1|NM|HR^Heart Rate||72|bpm|60-100|N\r"
        "OBX|2|NM|BP^Blood Pressure||118/76|mmHg|90/60-140/90|N\r"
        "OBX|3|NM|SPO2^Oxygen Saturation||97|%|95-100|N\r"
        "OBX|4|NM|RR^Respiratory Rate||16|/min|12-20|N\r"
        "OBX|5|NM|TEMP^Temperature||36.8|C|36-37.5|N"
    ).encode("ascii")


def acknowledgement(reply):
    # MSA-1 and MSA-2: whether the message was accepted, and which message it was.
    msa = reply.segment("MSA")
    return str(msa[1]), str(msa[2])


def one_at_a_time(host, port, count):
    with hl7.client.MLLPClient(host, port) as client:
        start = time.perf_counter()
        for i in range(count):
            reply = client.send_message(message_of(i))
            # send_message returns whatever one recv() gave; should a reply arrive in pieces,
            # read the rest here so that it is not taken for the next message's reply.
            while not reply.endswith(FRAME_END):
                more = client.socket.recv(hl7.client.RECV_BUFFER)
                if not more:
                    raise ConnectionError("peer closed")
                reply += more
            acknowledgement(hl7.parse(reply.strip(b"\x0b\x1c\r").decode("ascii")))
        return time.perf_counter() - start


async def without_waiting(host, port, count):
    reader, writer = await hl7.mllp.open_hl7_connection(host, port)
    start = time.perf_counter()

    async def write_all():
        for i in range(count):
            writer.writeblock(message_of(i))
            # Let the transport push back now and then, so that the buffer stays bounded and
            # the reader gets its turns while the listener is still sending replies.
            if i % 256 == 255:
                await writer.drain()
        await writer.drain()

    async def read_all():
        for _ in range(count):
            acknowledgement(await reader.readmessage())

    await asyncio.gather(write_all(), read_all())
    seconds = time.perf_counter() - start
    writer.close()
    await writer.wait_closed()
    return seconds


def main():
    if len(sys.argv) != 5:
        sys.stderr.write("usage: python_hl7_client.py HOST PORT COUNT WINDOW(0|1)\n")
        return 2
    host, port, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    if int(sys.argv[4]) == 0:
        seconds = asyncio.run(without_waiting(host, port, count))
    else:
        seconds = one_at_a_time(host, port, count)
    print("%d %.6f %.1f" % (count, seconds, count / seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
