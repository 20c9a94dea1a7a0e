"""The default T1 identification page: seven blocks (see the caption blocks layout)."""

from pages._identification import blocks

LAYOUT = 'caption_blocks'

BLOCKS = blocks()
