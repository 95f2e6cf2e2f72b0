#!/usr/bin/env python3
"""Independent check of the frontend's PNG and WAV files with Python's standard decoders.

png FILE        -> prints "png W H RAWSIZE" after checking every chunk CRC and inflating IDAT
wav FILE        -> prints "wav RATE CHANNELS WIDTH FRAMES"
freq FILE CH    -> prints the dominant frequency of channel CH (0 left, 1 right) in Hz
level FILE CH   -> prints the RMS level of channel CH around its mean
Exits non-zero with a message when the file is not valid.
"""
import struct
import sys
import wave
import zlib


def check_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("bad signature")
    pos, idat, width, height = 8, b"", None, None
    seen_end = False
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        ctype = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(ctype + body) & 0xFFFFFFFF != crc:
            sys.exit("bad crc in %r" % ctype)
        if ctype == b"IHDR":
            width, height, depth, colour, comp, filt, inter = struct.unpack(">IIBBBBB", body)
            if (depth, colour, comp, filt, inter) != (8, 2, 0, 0, 0):
                sys.exit("unexpected IHDR")
        elif ctype == b"IDAT":
            idat += body
        elif ctype == b"IEND":
            seen_end = True
        pos += 12 + length
    if not seen_end or width is None:
        sys.exit("missing chunks")
    raw = zlib.decompress(idat)
    if len(raw) != (3 * width + 1) * height:
        sys.exit("raw size %d does not match %dx%d" % (len(raw), width, height))
    print("png %d %d %d" % (width, height, len(raw)))


def check_wav(path):
    with wave.open(path, "rb") as w:
        print("wav %d %d %d %d" % (w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getnframes()))


def dominant_freq(path, channel):
    with wave.open(path, "rb") as w:
        rate, n = w.getframerate(), w.getnframes()
        frames = w.readframes(n)
    samples = struct.unpack("<%dh" % (2 * n), frames)[channel::2]
    mean = sum(samples) / max(1, len(samples))
    # Count rising crossings of the mean, with a small hysteresis against noise.
    span = max(samples) - min(samples) if samples else 0
    hyst = span * 0.1
    crossings, first, last, state = 0, None, None, None
    for i, s in enumerate(samples):
        if s > mean + hyst:
            if state is False:
                crossings += 1
                if first is None:
                    first = i
                last = i
            state = True
        elif s < mean - hyst:
            state = False
    if crossings < 2:
        print("freq 0")
        return
    print("freq %.2f" % ((crossings - 1) * rate / (last - first)))


def level(path, channel):
    with wave.open(path, "rb") as w:
        n = w.getnframes()
        frames = w.readframes(n)
    samples = struct.unpack("<%dh" % (2 * n), frames)[channel::2]
    mean = sum(samples) / max(1, len(samples))
    rms = (sum((s - mean) ** 2 for s in samples) / max(1, len(samples))) ** 0.5
    print("level %.1f" % rms)


if __name__ == "__main__":
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "png":
        check_png(path)
    elif kind == "wav":
        check_wav(path)
    elif kind == "freq":
        dominant_freq(path, int(sys.argv[3]))
    elif kind == "level":
        level(path, int(sys.argv[3]))
    else:
        sys.exit("unknown check")
