#!/usr/bin/env python3
"""Turns Debian's GSHHG data into world.lines, the coastlines, lake shores and national borders
tessera-cli draws its maps on.

Run once, by hand, where GMT and its data are installed (apt-get install gmt gmt-gshhg-low); its
output, world.lines beside it, is kept in the tree, so that neither the build nor the tests need
GMT:

    maps/data/make_world_lines.py maps/data/world.lines

Two tiers of detail, each drawn at the map scales it suits:
  - low:          GSHHG's low resolution (simplified to 5 km), islands of at least 100 km^2 and lakes
                  of at least 1000 km^2; for maps of a continent or more.
  - intermediate: GSHHG's intermediate resolution (1 km), islands of at least 20 km^2 and lakes of
                  at least 100 km^2; for maps of a few fields or less.

Shores, lake shores and national borders all come from GSHHG (gmt-gshhg-low), dumped by
`gmt coast -W -M` and `gmt coast -N1 -M`, which cut them at GMT's storage bins; the pieces are
joined again where one ends on the point where the next begins, so that each is one line (cut only
at 180 degrees). GSHHG's borders are single lines that meet its shores. DCW (gmt-dcw) was not taken
for them: it holds each country as polygons of its own, digitised apart from its neighbours (along
the Danube Croatia's and Serbia's outlines lie up to 4 km apart), so that borders drawn from it
come out doubled, or broken where one tries to match the two sides.

The file (all numbers little-endian):
  header  "TSWL", u32 version (1), u32 number of tiers
  tiers   per tier: u32 simplification in units (below), u32 offset of its lines from the file's start,
          u32 byte length of its lines, u32 number of lines
  lines   per line: u8 kind (1 shore, 2 lake shore, 3 national border), varint number of points
          (at least 2), then the points, each a pair of zigzag varints longitude and latitude in
          units of 1/10000 degree: the first absolute, each further one the step from the one before
"""

import collections
import math
import struct
import subprocess
import sys
import tempfile

UNITS = 10000  # per degree

SHORE, LAKE, BORDER = 1, 2, 3

TIERS = [
    # name, GSHHG resolution and its simplification (km), smallest island and lake (km^2)
    ("low", "l", 5, 100, 1000),
    ("intermediate", "i", 1, 20, 100),
]
KILOMETRES_PER_DEGREE = 6356.775 * math.pi / 180  # on the sphere of the bearing computation



def gmt_dump(args):
    """The segments of a `gmt coast ... -M` dump: (header, [(lon, lat), ...])."""
    # GMT keeps a gmt.history in the folder it runs in: a folder of its own, so none is left behind.
    with tempfile.TemporaryDirectory() as folder:
        out = subprocess.run(["gmt", "coast", *args, "-M"], capture_output=True, text=True,
                             check=True, cwd=folder).stdout
    segments = []
    for line in out.splitlines():
        if line.startswith(">"):
            segments.append((line[1:].strip(), []))
        elif line.strip():
            lon, lat = line.split()[:2]
            segments[-1][1].append((round(float(lon), 7), round(float(lat), 7)))
    return [(header, points) for header, points in segments if len(points) >= 2]


def join_pieces(pieces):
    """Joins (kind, points) pieces where one ends on the first point of another of its kind."""
    lines = [list(points) for _, points in pieces]
    kinds = [kind for kind, _ in pieces]
    alive = [True] * len(lines)
    starts = collections.defaultdict(list)
    for i, points in enumerate(lines):
        starts[(kinds[i], points[0])].append(i)
    for i in range(len(lines)):
        if not alive[i]:
            continue
        while lines[i][0] != lines[i][-1]:
            follow = [j for j in starts[(kinds[i], lines[i][-1])] if alive[j] and j != i]
            if not follow:
                break
            j = follow[0]
            lines[i].extend(lines[j][1:])
            alive[j] = False
    # A line begun in the middle of a shore has the shore's beginning joined to something else:
    # join the leftovers again until nothing changes.
    changed = True
    while changed:
        changed = False
        open_starts = {}
        for i in range(len(lines)):
            if alive[i] and lines[i][0] != lines[i][-1]:
                open_starts.setdefault((kinds[i], lines[i][0]), i)
        for i in range(len(lines)):
            if not alive[i] or lines[i][0] == lines[i][-1]:
                continue
            j = open_starts.get((kinds[i], lines[i][-1]))
            if j is not None and j != i and alive[j]:
                lines[i].extend(lines[j][1:])
                alive[j] = False
                changed = True
                break
    return [(kinds[i], lines[i]) for i in range(len(lines)) if alive[i]]


def shores(resolution, min_island, min_lake):
    pieces = []
    # GSHHG's levels: 1 sea shore, 2 lake shore, 3 island in a lake, 4 pond on such an island.
    for kind, area, levels in ((SHORE, min_island, "1/1"), (LAKE, min_lake, "2/4")):
        for _, points in gmt_dump(["-Rd", f"-D{resolution}", "-W", f"-A{area}/{levels}"]):
            pieces.append((kind, points))
    return join_pieces(pieces)


def borders(resolution):
    return join_pieces([(BORDER, points)
                        for _, points in gmt_dump(["-Rd", f"-D{resolution}", "-N1"])])


def varint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def zigzag(value):
    return varint((value << 1) ^ (value >> 63))


def encode(lines):
    body = bytearray()
    count = 0
    for kind, points in lines:
        units = []
        for lon, lat in points:
            unit = (round(lon * UNITS), round(lat * UNITS))
            if not units or unit != units[-1]:
                units.append(unit)
        if len(units) < 2:
            continue
        body.append(kind)
        body += varint(len(units))
        px = py = 0
        for x, y in units:
            body += zigzag(x - px) + zigzag(y - py)
            px, py = x, y
        count += 1
    return bytes(body), count


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_world_lines.py OUTPUT")
    tiers = []
    for name, resolution, kilometres, min_island, min_lake in TIERS:
        body, count = encode(shores(resolution, min_island, min_lake) + borders(resolution))
        tiers.append((round(kilometres / KILOMETRES_PER_DEGREE * UNITS), body, count))
        print(f"{name}: {count} lines, {len(body)} bytes", file=sys.stderr)
    header = b"TSWL" + struct.pack("<II", 1, len(tiers))
    offset = len(header) + 16 * len(tiers)
    table = b""
    for tolerance, body, count in tiers:
        table += struct.pack("<IIII", tolerance, offset, len(body), count)
        offset += len(body)
    with open(sys.argv[1], "wb") as out:
        out.write(header + table + b"".join(body for _, body, _ in tiers))


if __name__ == "__main__":
    main()
