#!/usr/bin/python3
"""Reads a DXF file with ezdxf and reports what it found, one fact a line:

    version AC1009
    codepage ANSI_1250
    audit errors N fixes M
    layer NAME COLOR LINETYPE
    count LAYER TYPE N            (entities of model space by layer and type)
    text LAYER X Y HEIGHT TEXT    (plain text of every TEXT entity, Ø ° ± resolved)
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
            print(f"text {e.dxf.layer} {p.x:.5f} {p.y:.5f} {e.dxf.height:.5f} {e.plain_text()}")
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
        import matplotlib.pyplot as plt
        from ezdxf.addons.drawing import Frontend, RenderContext
        from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

        fig = plt.figure(figsize=(16, 10))
        ax = fig.add_axes([0, 0, 1, 1])
        ctx = RenderContext(doc)
        ctx.set_current_layout(msp)
        Frontend(ctx, MatplotlibBackend(ax)).draw_layout(msp, finalize=True)
        fig.savefig(args.png, dpi=150)
        plt.close(fig)
        print(f"png {args.png}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
