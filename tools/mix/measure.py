#!/usr/bin/env python3
"""Measures a recording of the game's mix, as made by `pellvane-drive --record FILE --record-buses`.

Prints one line of JSON: the sample peak in dBFS and how many samples reach -1 dBFS and full scale; the integrated
loudness in LUFS (ITU-R BS.1770 gating, through libebur128); and, where the buses were written beside the recording,
how far feedback stands over the rest of the mix (K-weighted) after each feedback sound starts: in its first 50 ms, and
in its loudest 50 ms of the first quarter second, since some (a lane change's skid) swell before they peak.

    tools/mix/measure.py heard.wav
"""
import ctypes
import json
import pathlib
import sys

import numpy
import scipy.io.wavfile
import scipy.signal

RATE = 44100
WINDOW = int(0.05 * RATE)
OPENING = int(0.25 * RATE)
HOP = int(0.005 * RATE)
# Feedback starts where it rises out of this much silence.
QUIET_DB = -60
QUIET_FRAMES = int(0.03 * RATE)
MODE_I = 5


def read(path):
    rate, frames = scipy.io.wavfile.read(path)
    assert rate == RATE, f"{path} is at {rate} Hz"
    return frames.astype(numpy.float64)


def integrated_lufs(frames):
    library = ctypes.CDLL("libebur128.so.1")
    library.ebur128_init.restype = ctypes.c_void_p
    library.ebur128_add_frames_float.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t]
    library.ebur128_loudness_global.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
    state = library.ebur128_init(2, RATE, MODE_I)
    samples = numpy.ascontiguousarray(frames, dtype=numpy.float32)
    library.ebur128_add_frames_float(state, samples.ctypes.data, len(samples))
    loudness = ctypes.c_double()
    library.ebur128_loudness_global(state, ctypes.byref(loudness))
    library.ebur128_destroy(ctypes.byref(ctypes.c_void_p(state)))
    return loudness.value


def k_weighted(frames):
    """The two stages of BS.1770's K filter, at 44.1 kHz."""
    def shelf(fc=1681.974450955533, gain=3.99984385397, q=0.7071752369554193):
        a = 10 ** (gain / 40)
        w = 2 * numpy.pi * fc / RATE
        alpha = numpy.sin(w) / (2 * q)
        c = numpy.cos(w)
        b = [a * ((a + 1) + (a - 1) * c + 2 * numpy.sqrt(a) * alpha), -2 * a * ((a - 1) + (a + 1) * c),
             a * ((a + 1) + (a - 1) * c - 2 * numpy.sqrt(a) * alpha)]
        d = [(a + 1) - (a - 1) * c + 2 * numpy.sqrt(a) * alpha, 2 * ((a - 1) - (a + 1) * c),
             (a + 1) - (a - 1) * c - 2 * numpy.sqrt(a) * alpha]
        return b, d

    def high_pass(fc=38.13547087602444, q=0.5003270373238773):
        w = 2 * numpy.pi * fc / RATE
        alpha = numpy.sin(w) / (2 * q)
        c = numpy.cos(w)
        return [(1 + c) / 2, -(1 + c), (1 + c) / 2], [1 + alpha, -2 * c, 1 - alpha]

    for b, a in (shelf(), high_pass()):
        frames = scipy.signal.lfilter(b, a, frames, axis=0)
    return frames


def loudness_db(weighted, start):
    block = weighted[start:start + WINDOW]
    power = numpy.sum(numpy.mean(block ** 2, axis=0))
    return -0.691 + 10 * numpy.log10(max(power, 1e-20))


def feedback_starts(feedback):
    level = numpy.max(numpy.abs(feedback), axis=1)
    loud = level > 10 ** (QUIET_DB / 20)
    starts = []
    for index in numpy.flatnonzero(numpy.diff(loud.astype(int)) == 1) + 1:
        before = loud[max(index - QUIET_FRAMES, 0):index]
        if not before.any():
            starts.append(int(index))
    return starts


def feedback_over_rest(recording):
    buses = {bus: recording.with_suffix(f".{bus}.wav") for bus in ("music", "beds", "effects", "feedback")}
    if not all(path.exists() for path in buses.values()):
        return None
    heard = {bus: read(path) for bus, path in buses.items()}
    rest = k_weighted(heard["music"] + heard["beds"] + heard["effects"])
    feedback = k_weighted(heard["feedback"])
    starts = feedback_starts(heard["feedback"])
    if not starts:
        return {"starts": 0}
    first = [loudness_db(feedback, start) - loudness_db(rest, start) for start in starts]
    loudest = []
    for start in starts:
        window = max(range(start, start + OPENING - WINDOW, HOP), key=lambda at: loudness_db(feedback, at))
        loudest.append(loudness_db(feedback, window) - loudness_db(rest, window))
    return {"starts": len(starts), "first_50ms": summary(first), "loudest_50ms": summary(loudest)}


def summary(margins):
    return {"lowest_db": round(min(margins), 1), "median_db": round(float(numpy.median(margins)), 1),
            "at_least_3db": round(sum(m >= 3 for m in margins) / len(margins), 2)}


def main(recording):
    frames = read(recording)
    peak = float(numpy.max(numpy.abs(frames)))
    report = {"seconds": round(len(frames) / RATE, 1),
              "peak_dbfs": round(20 * numpy.log10(max(peak, 1e-20)), 2),
              "samples_over_-1dbfs": int(numpy.sum(numpy.abs(frames) > 10 ** (-1 / 20))),
              "samples_at_full_scale": int(numpy.sum(numpy.abs(frames) >= 1)),
              "integrated_lufs": round(integrated_lufs(frames), 1)}
    report["feedback"] = feedback_over_rest(recording)
    print(json.dumps(report))


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
