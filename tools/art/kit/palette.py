"""The one palette: cocoa outlines and the warm colours every game and screen draws with. A colour
and its "lip" (the darker rim under a plate or a pad) go together."""
COCOA = '#6B3E26'        # every outline
INK = '#3B2314'          # eyes, dark marks
WHITE = '#FFFFFF'
SHELL, CRUMB = '#FFF6E0', '#FFD98A'          # egg shell and its speckles, panels
SUN, HONEY = '#FFD23F', '#FFB627'            # chick body, stars; panel rims, tufts
YOLK, YOLK_LIP = '#FF9F1C', '#D9770B'        # beaks, orange plates
WING = '#FFC21F'
LEAF, LEAF_LIP, LEAF_LIGHT = '#5BC85B', '#3E9A3E', '#8EDB6A'
SKY, SKY_LIP = '#4FB3FF', '#2C86D1'
BERRY, BERRY_LIP = '#FF5A5F', '#C93A3F'
BLUSH = '#FF8FA3'
BARK, BARK_LIGHT = '#A0652E', '#C68642'
FONT_FAMILY = 'DejaVu Sans'
FONT = f'font-family="{FONT_FAMILY}" font-weight="bold"'
