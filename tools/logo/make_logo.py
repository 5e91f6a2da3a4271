#!/usr/bin/python3
"""Draws the program's logo, src/qtcanvas/logo.png (552 x 120): a cantilever wall in section
with its backfill, and the name. Run again after changing the drawing; needs
python3-pil and fonts-liberation."""
import sys
from pathlib import Path
from PIL import Image, ImageDraw, ImageFont

W, H = 552, 120
S = 4  # drawn four times larger, then reduced for smooth edges
FONTS = Path("/usr/share/fonts/truetype/liberation")
BLUE = (31, 95, 139)
CONCRETE = (185, 190, 198)
OUTLINE = (51, 51, 51)
SOIL = (232, 217, 181)
GROUND = (122, 106, 69)


def main(out):
    img = Image.new("RGB", (W * S, H * S), "white")
    d = ImageDraw.Draw(img)

    def pts(*xy):
        return [(x * S, y * S) for x, y in xy]

    # Backfill behind the stem, its sloping surface, and the ground line.
    d.polygon(pts((50, 28), (108, 14), (108, 96), (50, 96)), fill=SOIL)
    d.line(pts((50, 28), (108, 14)), fill=GROUND, width=3 * S)
    d.line(pts((6, 96), (112, 96)), fill=GROUND, width=2 * S)
    # Stem (tapered on its front face) and footing with toe and heel, then a shear key.
    wall = pts((38, 28), (50, 28), (50, 84), (100, 84), (100, 100), (66, 100), (66, 108),
               (56, 108), (56, 100), (12, 100), (12, 84), (30, 84))
    d.polygon(wall, fill=CONCRETE, outline=OUTLINE, width=2 * S)
    # Main bars of the stem and footing.
    d.line(pts((46, 32), (46, 96), (96, 96)), fill=(178, 52, 43), width=S, joint="curve")
    d.line(pts((16, 88), (96, 88)), fill=(178, 52, 43), width=S)

    # The name alone: a line under it would be under 1.5 mm high in the report's header.
    name = ImageFont.truetype(str(FONTS / "LiberationSans-Bold.ttf"), 70 * S)
    d.text((128 * S, 22 * S), "TALVOREN", font=name, fill=BLUE)

    img.resize((W, H), Image.LANCZOS).save(out, optimize=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else
         str(Path(__file__).resolve().parents[2] / "src/qtcanvas/logo.png"))
