#!/usr/bin/env python3
"""Writes seed inputs for the fuzz targets that are larger and stranger than the shipped
content: scenes of many objects, long chains of templates and assets, deep nesting, hostile
paths and values; long and lying WAV files.

    python3 tests/fuzz/seeds.py CONTENT_CORPUS WAV_CORPUS

A content seed may hold several files: lines of just "%%" split it, and the k-th part after the
first is the file fuzz/k (see ContentLoader_fuzz.cpp).
"""

import json
import math
import struct
import sys
from pathlib import Path

SPLIT = "\n%%\n"


def scene(objects):
    return json.dumps({"objects": objects})


def template(obj):
    return json.dumps({"object": obj})


def parts(first, *rest):
    return SPLIT.join([first, *rest])


def many_objects(count):
    objects = []
    for i in range(count):
        obj = {"name": f"Crate {i}", "position": [i % 100, 0.5, i // 100],
               "scale": [1, 1 + i % 3, 1]}
        if i % 4 == 0:
            obj["components"] = [
                {"type": "Platform.Rigidbody", "fields": {"mass": 1 + i % 5}},
                {"type": "Platform.BoxCollider", "fields": {"size": [1, 1, 1]}}]
        elif i % 4 == 1:
            obj["components"] = [{"type": "Platform.TrailRenderer", "fields": {"maxPoints": 16}}]
        elif i % 4 == 2:
            obj["children"] = [{"name": "Part", "components": [
                {"type": "Platform.MeshFilter", "fields": {"primitive": "Box"}},
                {"type": "Platform.MeshRenderer",
                 "fields": {"materials": [{"asset": "materials/Wood"}]}}]}]
        else:
            obj["template"] = "templates/UnitSkin"
        objects.append(obj)
    return scene(objects)


def chain(length, link):
    """A scene holding fuzz/1, and templates fuzz/1 to fuzz/length, each made by link(i, next)
    from its number and the path of the next one (None for the last)."""
    files = [scene([{"template": "fuzz/1"}])]
    for i in range(1, length + 1):
        files.append(template(link(i, f"fuzz/{i + 1}" if i < length else None)))
    return parts(*files)


def holds_next(i, next_path):
    obj = {"name": f"Link {i}"}
    if next_path:
        obj["children"] = [{"template": next_path}]
    return obj


def is_next(i, next_path):
    obj = {"name": f"Instance {i}"}
    if next_path:
        obj["template"] = next_path
    return obj


def refers_to_next(i, next_path):
    obj = {"name": f"Ram {i}"}
    if next_path:
        obj["components"] = [{"type": "VORKEngine.RamSkin",
                              "fields": {"details": [{"asset": next_path}]}}]
    return obj


def fan_out(width):
    """Templates that each hold `width` instances of the next one."""
    def holds_many(i, next_path):
        obj = {"name": f"Level {i}"}
        if next_path:
            obj["children"] = [{"template": next_path} for _ in range(width)]
        return obj
    return holds_many


def deep_children(depth):
    obj = {"name": f"Leaf {depth}"}
    for i in reversed(range(depth)):
        obj = {"name": f"Level {i}", "children": [obj]}
    return scene([obj])


def hostile_values():
    return scene([
        {"name": "Trail", "components": [
            {"type": "Platform.TrailRenderer", "fields": {"maxPoints": 2000000000}}]},
        {"name": "Sparks", "components": [
            {"type": "Platform.ParticleSystem",
             "fields": {"maxParticles": 100000000, "emissionRate": 1e9}}]},
        {"name": "Flat", "scale": [1, 0, 1]},
        {"name": "Huge", "position": [1e39, 0, 0]},
        {"name": "Box", "components": [
            {"type": "Platform.BoxCollider", "fields": {"size": [1, -1, 1]}}]},
        {"name": "Eye", "components": [
            {"type": "Platform.Camera", "fields": {"nearClip": 10, "farClip": 1}}]}])


def hostile_paths():
    return scene([
        {"template": "../outside/Evil"},
        {"template": "/etc/passwd"},
        {"name": "Sound", "components": [
            {"type": "Platform.AudioSource", "fields": {"clip": {"asset": "fuzz/1"}}}]}]) + \
        SPLIT + json.dumps({"type": "Platform.AudioClip", "fields": {"file": "/dev/zero"}})


def duplicate_keys():
    return '{"objects": [{"name": "A", "name": "B", "components": []}]}'


CONTENT_SEEDS = {
    "many_objects.json": lambda: many_objects(1500),
    "template_chain_ok.json": lambda: chain(12, holds_next),
    "template_chain_long.json": lambda: chain(200, holds_next),
    "instance_chain_long.json": lambda: chain(200, is_next),
    "fan_out.json": lambda: chain(4, fan_out(12)),
    "reference_chain.json": lambda: chain(40, refers_to_next),
    "deep_children.json": lambda: deep_children(31),
    "hostile_values.json": hostile_values,
    "hostile_paths.json": hostile_paths,
    "duplicate_keys.json": duplicate_keys,
}


def wav(channels, rate, samples, data_size=None, riff_size=None, fmt_size=16, bits=16):
    data = struct.pack(f"<{len(samples)}h", *samples)
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * channels * bits // 8,
                      channels * bits // 8, bits) + bytes(fmt_size - 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", fmt_size) + fmt + b"data" + \
        struct.pack("<I", len(data) if data_size is None else data_size) + data
    return b"RIFF" + struct.pack("<I", len(body) if riff_size is None else riff_size) + body


def tone(seconds, rate, channels):
    count = int(seconds * rate)
    out = []
    for i in range(count):
        value = int(12000 * math.sin(2 * math.pi * 440 * i / rate))
        out.extend([value] * channels)
    return out


WAV_SEEDS = {
    "long_stereo.wav": lambda: wav(2, 44100, tone(3, 44100, 2)),
    "long_mono.wav": lambda: wav(1, 22050, tone(6, 22050, 1)),
    "data_claims_4gib.wav": lambda: wav(1, 22050, tone(0.1, 22050, 1), data_size=0xFFFFFFF0),
    "riff_claims_more.wav": lambda: wav(1, 22050, tone(0.1, 22050, 1), riff_size=0x7FFFFFFF),
    "long_fmt_chunk.wav": lambda: wav(2, 8000, tone(0.5, 8000, 2), fmt_size=40),
    "odd_sample_count.wav": lambda: wav(2, 44100, tone(0.1, 44100, 2)[:-1]),
}


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    content, sounds = Path(sys.argv[1]), Path(sys.argv[2])
    content.mkdir(parents=True, exist_ok=True)
    sounds.mkdir(parents=True, exist_ok=True)
    for name, make in CONTENT_SEEDS.items():
        (content / name).write_text(make())
    for name, make in WAV_SEEDS.items():
        (sounds / name).write_bytes(make())


if __name__ == "__main__":
    main()
