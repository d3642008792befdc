#!/usr/bin/env python3
"""Writes the game's sound effects into assets/audio/ as small WAV files.

Every sound is synthesised from sines and seeded noise, so running the script again gives
byte-identical files. Mono, 16-bit, 22050 Hz, each between 0.1 and 0.6 seconds.

    python3 scripts/make_sounds.py [output-dir]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


def frames(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * frames(seconds)


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def place(track, at_seconds, total_seconds):
    out = silence(total_seconds)
    start = frames(at_seconds)
    for i, v in enumerate(track):
        if start + i < len(out):
            out[start + i] = v
    return out


def decay(n, seconds):
    """Exponential fall to about -60 dB over `seconds`."""
    k = 6.9 / max(1, frames(seconds))
    return [math.exp(-k * i) for i in range(n)]


def attack_release(n, attack, release):
    a, r = max(1, frames(attack)), max(1, frames(release))
    env = []
    for i in range(n):
        g = min(1.0, i / a)
        g = min(g, (n - i) / r)
        env.append(max(0.0, g))
    return env


def swell(n):
    """A smooth rise and fall over the whole sound (half a sine)."""
    return [math.sin(math.pi * i / max(1, n - 1)) for i in range(n)]


def sweep(f0, f1, seconds, shape=1.0):
    """A sine gliding from f0 to f1 (exponential glide), phase kept continuous."""
    n = frames(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = (i / max(1, n - 1)) ** shape
        f = f0 * (f1 / f0) ** t
        phase += TAU * f / RATE
        out.append(math.sin(phase))
    return out


def bell(freq, seconds):
    """A bell: a fundamental and two inharmonic partials that die away faster."""
    n = frames(seconds)
    out = []
    for i in range(n):
        t = i / RATE
        v = (math.sin(TAU * freq * t) * math.exp(-t * 9.0)
             + 0.45 * math.sin(TAU * freq * 2.76 * t) * math.exp(-t * 16.0)
             + 0.25 * math.sin(TAU * freq * 5.40 * t) * math.exp(-t * 28.0))
        out.append(v)
    return attack_release_mul(out, 0.002, 0.02)


def attack_release_mul(track, attack, release):
    env = attack_release(len(track), attack, release)
    return [v * g for v, g in zip(track, env)]


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


def lowpass(track, cutoff):
    """One-pole low-pass; cutoff may be a number or a per-sample list."""
    out, y = [], 0.0
    for i, x in enumerate(track):
        fc = cutoff[i] if isinstance(cutoff, list) else cutoff
        a = 1.0 - math.exp(-TAU * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def bandpass(track, centre, q=2.0):
    """State-variable band-pass; centre may be a number or a per-sample list."""
    out, low, band = [], 0.0, 0.0
    damp = 1.0 / q
    for i, x in enumerate(track):
        fc = centre[i] if isinstance(centre, list) else centre
        f = 2.0 * math.sin(math.pi * min(fc, RATE / 6.0) / RATE)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out.append(band)
    return out


def glide(f0, f1, n, shape=1.0):
    return [f0 * (f1 / f0) ** ((i / max(1, n - 1)) ** shape) for i in range(n)]


def mul(track, env):
    return [v * g for v, g in zip(track, env)]


def grains(rng, n, rate, roughness):
    """An amplitude pattern of short scratches: `rate` grains a second, jittered."""
    env = [0.0] * n
    i = 0
    while i < n:
        length = int(RATE / rate * rng.uniform(0.5, 1.0))
        peak = rng.uniform(1.0 - roughness, 1.0)
        for j in range(length):
            if i + j < n:
                env[i + j] = peak * math.exp(-6.0 * j / max(1, length))
        i += int(RATE / rate * rng.uniform(0.8, 1.2))
    return env


# ---- the sounds ----

def coin(rng):
    total = 0.45
    return mix(place(bell(1318.5, 0.30), 0.0, total),   # E6
               place(bell(1975.5, 0.37), 0.08, total))  # B6, a fifth above


def cost(rng):
    n = frames(0.32)
    freqs = glide(700.0, 280.0, n, shape=0.8)
    tone, phase = [], 0.0
    for f in freqs:
        phase += TAU * f / RATE
        # a touch of the third harmonic so it reads as a soft buzz going down, not a whistle
        tone.append(math.sin(phase) + 0.3 * math.sin(3.0 * phase))
    return mul(tone, mul(attack_release(n, 0.005, 0.06), decay(n, 0.5)))


def step(rng):
    n = frames(0.13)
    body = sweep(110.0, 45.0, 0.13, shape=0.5)
    scuff = lowpass(noise(rng, 0.13), 900.0)
    return mul(mix(body, [0.8 * v for v in scuff]), mul(attack_release(n, 0.003, 0.02), decay(n, 0.11)))


def hit(rng):
    n = frames(0.14)
    burst = lowpass(noise(rng, 0.14), 3500.0)
    punch = sweep(180.0, 70.0, 0.14)
    return mul(mix(burst, [0.6 * v for v in punch]), mul(attack_release(n, 0.001, 0.02), decay(n, 0.1)))


def cut(rng):
    n = frames(0.26)
    centre = glide(5200.0, 900.0, n, shape=0.7)
    swish = bandpass(noise(rng, 0.26), centre, q=3.0)
    env = [math.sin(math.pi * (i / (n - 1)) ** 0.6) ** 2 for i in range(n)]
    return mul(swish, env)


def scrape(rng, seconds, rate, centre, roughness, q):
    n = frames(seconds)
    rasp = bandpass(noise(rng, seconds), centre, q=q)
    return mul(rasp, mul(grains(rng, n, rate, roughness), attack_release(n, 0.005, 0.04)))


def scales(rng):
    return scrape(rng, 0.2, 55.0, 3200.0, 0.3, 2.0)


def parasite_scrape(rng):
    # softer and darker: something soft being scraped off
    return scrape(rng, 0.26, 30.0, 1400.0, 0.5, 1.5)


def barnacle_scrape(rng):
    # hard shell: faster, grittier grains and a brighter band
    return scrape(rng, 0.3, 80.0, 4200.0, 0.8, 3.0)


def eat(rng):
    total = 0.36
    tracks = []
    for k, at in enumerate((0.0, 0.09, 0.19, 0.27)):
        blip_len = 0.05
        n = frames(blip_len)
        crunch = bandpass(noise(rng, blip_len), 2400.0 - 300.0 * k, q=1.5)
        tone = sweep(520.0 - 40.0 * k, 300.0, blip_len)
        blip = mul(mix(crunch, [0.4 * v for v in tone]), mul(attack_release(n, 0.001, 0.01), decay(n, 0.05)))
        tracks.append(place(blip, at, total))
    return mix(*tracks)


def splash(rng):
    n = frames(0.5)
    cutoff = glide(6000.0, 500.0, n, shape=0.6)
    wash = lowpass(noise(rng, 0.5), cutoff)
    return mul(wash, mul(attack_release(n, 0.004, 0.08), decay(n, 0.55)))


def pullout_splash(rng):
    total = 0.45
    n = frames(0.32)
    cutoff = glide(1200.0, 5000.0, n)
    lift = mul(lowpass(noise(rng, 0.32), cutoff), swell(n))
    drip = attack_release_mul(mul(sweep(500.0, 1400.0, 0.08), decay(frames(0.08), 0.08)), 0.001, 0.01)
    return mix(place(lift, 0.0, total), place([0.5 * v for v in drip], 0.3, total))


def wave_swell(rng):
    n = frames(0.6)
    cutoff = [400.0 + 1400.0 * math.sin(math.pi * i / (n - 1)) for i in range(n)]
    sea = lowpass(lowpass(noise(rng, 0.6), cutoff), 2500.0)
    env = [math.sin(math.pi * i / (n - 1)) ** 1.5 for i in range(n)]
    return mul(sea, env)


def fishing_whoosh(rng):
    n = frames(0.5)
    centre = glide(400.0, 3800.0, n, shape=1.4)
    air = bandpass(noise(rng, 0.5), centre, q=2.5)
    env = [(i / (n - 1)) ** 1.2 * min(1.0, (n - i) / frames(0.06)) for i in range(n)]
    return mul(air, env)


def feed_plop(rng):
    n = frames(0.16)
    drop = sweep(260.0, 900.0, 0.16, shape=0.5)
    return mul(drop, mul(attack_release(n, 0.002, 0.02), decay(n, 0.14)))


SOUNDS = [
    ("coin", coin),
    ("cost", cost),
    ("step", step),
    ("hit", hit),
    ("cut", cut),
    ("scales", scales),
    ("eat", eat),
    ("钓鱼", fishing_whoosh),
    ("喂食", feed_plop),
    ("刮寄生虫", parasite_scrape),
    ("刮藤壶", barnacle_scrape),
    ("splash", splash),
    ("pulloutSplash", pullout_splash),
    ("wave", wave_swell),
]


def normalise(track, peak=0.7):
    top = max(1e-9, max(abs(v) for v in track))
    out = [v * peak / top for v in track]
    # short fades so no file starts or ends with a click
    fade = min(frames(0.003), len(out) // 2)
    for i in range(fade):
        g = i / fade
        out[i] *= g
        out[-1 - i] *= g
    return out


def write_wav(path, track):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in track)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "audio")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in SOUNDS:
        rng = random.Random("fishing-boat/" + name)  # a string seed is stable across runs
        track = normalise(make(rng))
        seconds = len(track) / RATE
        assert 0.1 <= seconds <= 0.6, (name, seconds)
        write_wav(os.path.join(out_dir, name + ".wav"), track)
        print(f"{name}.wav  {seconds:.2f} s")


if __name__ == "__main__":
    main()
