"""The soft shadows that lie under the pieces that hop."""

from drawing import svg

# Picture: its size, then the height of the shadow, which lies along the picture's bottom edge.
SHADOWS = {
    "bush_mini_shadow": (50, 25, 15),
    "mini_tables/paint_shadow": (40, 50, 14),
    "mini_tables/roll_shadow": (60, 45, 22),
    "mini_tables/pencil_2_shadow": (55, 30, 12),
    "mini_tables/pencil_3_shadow": (35, 20, 8),
    "outside_bar/bar_champagne_shadow": (48, 28, 16),
    "outside_bar/bar_coconut_shadow": (28, 15, 9),
    "outside_bar/bar_cup_shadow": (20, 15, 7),
    "outside_bar/bar_glass_shadow": (15, 8, 6),
    "shells/entrance_shell_shadow": (33, 23, 11),
    "shells/entrance_star_shadow": (48, 35, 17),
    "shells/shell_1_shadow": (33, 23, 10),
    "shells/shell_2_shadow": (30, 28, 10),
    "shells/shell_3_shadow": (30, 15, 10),
    "shelves/book_shadow": (18, 38, 5),
    "shelves/glass_shadow": (25, 36, 6),
    "shelves/shelf_item_shadow": (25, 11, 6),
    "../main_scene_bar/basket_shadow": (50, 23, 10),
    "../main_scene_bar/book_1_shadow": (25, 15, 6),
    "../main_scene_bar/book_2_shadow": (43, 17, 6),
    "../main_scene_bar/cactus_shadow": (13, 8, 5),
    "../main_scene_bar/flour_sack_shadow": (45, 18, 10),
    "../main_scene_bar/plant_shadow": (55, 25, 14),
}
SOFT = ('<radialGradient id="soft"><stop offset=".7" stop-color="#55291a" stop-opacity=".28"/>'
        '<stop offset="1" stop-color="#55291a" stop-opacity="0"/></radialGradient>')


def shadow(width, height, depth):
    return svg(width, height, f'{SOFT}<ellipse cx="{width / 2}" cy="{height - depth / 2}" '
                              f'rx="{width / 2}" ry="{depth / 2}" fill="url(#soft)"/>')


def pictures():
    return {name: shadow(*measures) for name, measures in SHADOWS.items()}
