#!/usr/bin/python3
"""Reads a DXF file with ezdxf and reports what it found, one fact a line:

    version AC1009
    codepage ANSI_1250
    audit errors N fixes M
    layer NAME COLOR LINETYPE
    count LAYER TYPE N            (entities of model space by layer and type)
    text LAYER X Y HEIGHT TEXT    (plain text of every TEXT entity, %%c %%d %%p \\U+ resolved)
    extents LAYER XMIN YMIN XMAX YMAX
    png PATH                      (with --png: the sheet rendered by ezdxf's drawing add-on)

Exit status 1 when the file cannot be read.
"""
import argparse
import collections
import logging
import sys

import ezdxf
from ezdxf import bbox
from ezdxf.lldxf.encoding import decode_dxf_unicode

# Fonts missing on the machine fall back to a default one, with a warning for every text.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dxf")
    parser.add_argument("--png", help="render the model space to this PNG file")
    args = parser.parse_args()
    sys.stdout.reconfigure(encoding="utf-8")

    try:
        doc = ezdxf.readfile(args.dxf)
    except (IOError, ezdxf.DXFStructureError) as e:
        print(f"unreadable {e}")
        return 1
    print(f"version {doc.dxfversion}")
    print(f"codepage {doc.header.get('$DWGCODEPAGE', '')}")
    auditor = doc.audit()
    print(f"audit errors {len(auditor.errors)} fixes {len(auditor.fixes)}")
    for e in auditor.errors:
        print(f"audit-error {e.code} {e.message}")

    for layer in doc.layers:
        print(f"layer {layer.dxf.name} {layer.color} {layer.dxf.linetype}")

    msp = doc.modelspace()
    counts = collections.Counter()
    by_layer = collections.defaultdict(list)
    for e in msp:
        counts[(e.dxf.layer, e.dxftype())] += 1
        by_layer[e.dxf.layer].append(e)
        if e.dxftype() == "TEXT":
            p = e.dxf.align_point if e.dxf.get("halign", 0) > 0 else e.dxf.insert
            # As a CAD program shows it: %%c, %%d, %%p and \U+ sequences resolved.
            text = decode_dxf_unicode(e.plain_text())
            print(f"text {e.dxf.layer} {p.x:.5f} {p.y:.5f} {e.dxf.height:.5f} {text}")
    for (layer, kind), n in sorted(counts.items()):
        print(f"count {layer} {kind} {n}")
    for layer, entities in sorted(by_layer.items()):
        box = bbox.extents(entities)
        if box.has_data:
            print(f"extents {layer} {box.extmin.x:.5f} {box.extmin.y:.5f} "
                  f"{box.extmax.x:.5f} {box.extmax.y:.5f}")

    if args.png:
        import matplotlib
        matplotlib.use("Agg")
        from ezdxf.addons.drawing.matplotlib import qsave

        # On white paper, as printed: colour 7 comes out black.
        width, height = 16.0, 10.0
        if "TEKST" in by_layer:
            box = bbox.extents(msp)
            if box.has_data and box.size.x > 0 and box.size.y > 0:
                height = min(24.0, max(6.0, width * box.size.y / box.size.x))
        qsave(msp, args.png, bg="#FFFFFF", dpi=150, size_inches=(width, height))
        print(f"png {args.png}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
