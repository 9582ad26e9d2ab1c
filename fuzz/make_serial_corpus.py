#!/usr/bin/env python3
"""Writes the seed corpus of veko_serial_fuzz (fuzz/corpus/serial) in the binary object layout
of docs/architecture.md. Run from the project root; the seeds are committed."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "serial")


def name(s):
    b = s.encode()
    return struct.pack("<H", len(b)) + b


def text(s):
    u = s.encode("utf-16-le")
    return b"\x0f" + struct.pack("<I", len(u) // 2) + u


def i32(v):
    return b"\x08" + struct.pack("<i", v)


def framed(payload, version=1):
    return b"VKBS" + struct.pack("<HHI", version, 0, len(payload)) + payload


def lst(type_name, items):
    return b"\x30" + name(type_name) + struct.pack("<I", len(items)) + b"".join(items)


def dic(type_name, pairs):
    return b"\x31" + name(type_name) + struct.pack("<I", len(pairs)) + b"".join(k + v for k, v in pairs)


def record(type_name, members):
    return b"\x32" + name(type_name) + struct.pack("<I", len(members)) + b"".join(
        name(n) + v for n, v in members)


def cell(x, y):
    return record("FuzzSerial.Cell", [("X", i32(x)), ("Y", b"\x0c" + struct.pack("<f", y))])


def node(n, nxt=b"\x00"):
    return record("FuzzSerial.Node", [
        ("Name", text("node %d" % n)),
        ("Count", b"\x0a" + struct.pack("<q", n * 1000)),
        ("Type", b"\x20" + name("FuzzSerial.Kind") + struct.pack("<q", 2)),
        ("Cells", lst("List<FuzzSerial.Cell>", [cell(1, 0.5), cell(-2, 3.25)])),
        ("Data", dic("Dictionary<Engine.String,Engine.Object>", [
            (text("a"), i32(1)), (text("b"), text("")), (text("c"), b"\x00"),
            (text("d"), lst("List<Engine.Int32>", [i32(7)])),
            (text("e"), dic("Dictionary<Engine.Int32,Engine.String>", [(i32(3), text("three"))]))])),
        ("Next", nxt),
        ("Maybe", b"\x0d" + struct.pack("<d", 0.1)),
    ])


SEEDS = {
    "null": framed(b"\x00"),
    "int": framed(i32(-5)),
    "text": framed(text("caf\u00e9")),
    "scalars": framed(lst("List<Engine.Object>", [
        b"\x01", b"\x02", b"\x03" + struct.pack("<H", 0x41), b"\x04\xff", b"\x05\x10",
        b"\x06" + struct.pack("<h", -3), b"\x07" + struct.pack("<H", 9), b"\x09" + struct.pack("<I", 4),
        b"\x0b" + struct.pack("<Q", 2**63), b"\x0e" + struct.pack("<iiii", 12345, 0, 0, 2 << 16),
        b"\x10" + struct.pack("<qB", 638000000000000000, 1), b"\x11" + struct.pack("<q", -10)])),
    "math": framed(lst("List<Engine.Object>", [
        b"\x21" + struct.pack("<2f", 1, 2), b"\x22" + struct.pack("<3f", 1, 2, 3),
        b"\x23" + struct.pack("<4f", 1, 2, 3, 4), b"\x24" + struct.pack("<4f", 0, 0, 0, 1),
        b"\x25" + struct.pack("<4f", 1, 0.5, 0, 1), b"\x26" + bytes([1, 2, 3, 4]),
        b"\x27" + struct.pack("<2i", 1, -1), b"\x28" + struct.pack("<3i", 1, 2, 3),
        b"\x29" + struct.pack("<4f", 0, 0, 10, 5), b"\x2a" + struct.pack("<6f", 0, 1, 2, 2, 2, 2),
        b"\x2b" + struct.pack("<16f", *range(16))])),
    "record": framed(node(1)),
    "chain": framed(node(1, node(2, node(3)))),
    "unknown_member": framed(record("FuzzSerial.Cell", [("Z", lst("List<Engine.Int32>", [i32(1)])), ("X", i32(4))])),
}

os.makedirs(OUT, exist_ok=True)
for seed, data in SEEDS.items():
    with open(os.path.join(OUT, seed), "wb") as f:
        f.write(data)
