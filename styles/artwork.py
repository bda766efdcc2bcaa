"""The bitmaps of a shell style library. A shader gives (red, green, blue, alpha) at a point."""

import math
import struct

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255)
KEY_COLOR = (255, 0, 255)
HEADER_SIZE = (186, 24)
GLYPH_SIZE = (21, 22)


def mix(first, second, share):
    share = min(max(share, 0), 1)
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def bitmap_file(size, pixel_at):
    """A BMP file of 32 bits per pixel, or of 24 when the pixels have no alpha."""
    width, height = size
    rows = b""
    for y in reversed(range(height)):
        row = b""
        for x in range(width):
            red, green, blue, *alpha = (round(channel) for channel in pixel_at(x, y))
            row += bytes([blue, green, red, *alpha])
        rows += row + bytes(-len(row) % 4)
    depth = 8 * len(pixel_at(0, 0))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, 0, len(rows), 0, 0, 0, 0)
    return struct.pack("<2sIII", b"BM", 54 + len(rows), 0, 54) + info + rows


def premultiplied(shader, x, y, steps=4):
    """The mean of a grid of samples within one pixel."""
    offsets = [(step + 0.5) / steps for step in range(steps)]
    samples = [shader(x + dx, y + dy) for dx in offsets for dy in offsets]
    weighted = [[channel * alpha / 255 for channel in color] + [alpha] for *color, alpha in samples]
    return [sum(channel) / len(samples) for channel in zip(*weighted)]


def straight(shader, x, y):
    *color, alpha = premultiplied(shader, x, y, steps=8)
    return [channel * 255 / alpha for channel in color] + [alpha] if alpha else CLEAR


def header(colors, keyed):
    """A bar with round top corners, plain on its left and shading into the second colour."""
    width, _ = HEADER_SIZE
    radius = 5

    def shader(x, y):
        into_corner = (max(radius - min(x, width - x), 0), max(radius - y, 0))
        if math.hypot(*into_corner) > radius:
            return CLEAR
        return (*mix(*colors, (x / width - 0.4) / 0.6), 255)

    def keyed_pixel(x, y):
        *color, alpha = shader(x + 0.5, y + 0.5)
        return color if alpha else KEY_COLOR

    return bitmap_file(HEADER_SIZE, keyed_pixel if keyed else lambda x, y: premultiplied(shader, x, y))


def glyph(face, ring, ink, points_up):
    """A round button with a soft shadow and two chevrons."""
    radius = 8.5

    def on_chevron(x, y):
        along = (y if points_up else -y) - abs(x)
        return abs(x) < 3.6 and any(abs(along - tip) < 0.95 for tip in (-3.6, 0.4))

    def shader(x, y):
        x, y = x - 9.5, y - 10.5
        distance = math.hypot(x, y)
        if distance > radius:
            shadow = 1 - (math.hypot(x - 0.7, y - 1) - radius + 1) / 2.2
            return (*mix(ring, (0, 0, 0), 0.6), 90 * min(max(shadow, 0), 1))
        if distance > radius - 1:
            return (*ring, 255)
        return (*(ink if on_chevron(x, y) else mix(*face, (y + radius) / (2 * radius))), 255)

    return bitmap_file(GLYPH_SIZE, lambda x, y: straight(shader, x, y))


def weave(colors):
    def pixel(x, y):
        across = (x // 4 + y // 4) % 2
        return colors[(y if across else x) % 2]

    return bitmap_file((16, 16), pixel)
