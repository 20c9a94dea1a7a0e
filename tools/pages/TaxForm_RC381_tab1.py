"""RC381 page 1: the CPT30 answer and the election on self-employment earnings."""

from pages._cpp_elections import blocks

LAYOUT = 'caption_columns'

BLOCKS = blocks()
