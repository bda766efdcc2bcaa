"""The colours of each style. A pair is a gradient, or a text's plain and hot colour."""

BLUE = {
    "pane": ((126, 166, 234), (92, 116, 212)),
    "header": ((255, 255, 255), (196, 212, 248)),
    "title": ((30, 88, 196), (64, 140, 255)),
    "panel": (218, 227, 250),
    "special_header": ((8, 70, 184), (48, 104, 216)),
    "special_title": ((255, 255, 255), (190, 216, 255)),
    "special_panel": (240, 244, 255),
    "border": (255, 255, 255),
    "special_border": (250, 252, 255),
    "link": ((28, 84, 190), (60, 136, 250)),
    "special_link": ((20, 72, 176), (52, 124, 240)),
    "hints": {"accent": (250, 196, 88), "outline": (24, 64, 128), "face": (244, 244, 238),
              "default_face": (208, 224, 248)},
}

OLIVE = BLUE | {
    "pane": ((204, 216, 172), (164, 188, 132)),
    "header": ((255, 253, 240), (222, 230, 186)),
    "title": ((84, 102, 44), (116, 146, 30)),
    "panel": (246, 246, 234),
    "special_header": ((112, 136, 62), (152, 170, 104)),
    "special_title": ((255, 255, 255), (228, 236, 190)),
    "special_panel": (251, 251, 242),
    "link": ((80, 98, 42), (112, 142, 28)),
    "special_link": ((72, 90, 36), (104, 134, 24)),
}

SILVER = BLUE | {
    "pane": ((198, 202, 214), (174, 178, 200)),
    "header": ((255, 255, 255), (212, 214, 226)),
    "title": ((60, 60, 68), (120, 120, 136)),
    "panel": (240, 241, 246),
    "special_header": ((112, 114, 144), (172, 176, 198)),
    "special_title": ((255, 255, 255), (228, 228, 236)),
    "special_panel": (248, 248, 251),
    "link": ((56, 56, 66), (116, 116, 134)),
    "special_link": ((48, 48, 60), (108, 108, 128)),
}

# Its pane is a woven tile in the two pane colours, and its headers have no alpha channel.
LINEN = BLUE | {
    "woven": True,
    "pane": ((226, 212, 186), (214, 198, 168)),
    "header": ((255, 250, 240), (238, 220, 190)),
    "title": ((120, 68, 28), (184, 104, 36)),
    "panel": (252, 247, 236),
    "special_header": ((140, 62, 40), (184, 104, 64)),
    "special_title": ((255, 255, 255), (255, 226, 190)),
    "special_panel": (255, 252, 246),
    "border": (196, 172, 132),
    "special_border": (168, 96, 60),
    "link": ((112, 62, 24), (176, 98, 32)),
    "special_link": ((128, 52, 32), (192, 88, 48)),
}

# By folder, then by colour name.
STYLES = {
    "Luna": {"NormalColor": BLUE, "Homestead": OLIVE, "Metallic": SILVER},
    "Linen": {"NormalColor": LINEN},
    "Bare": {"NormalColor": BLUE},
}
