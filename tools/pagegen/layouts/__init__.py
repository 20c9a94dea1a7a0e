"""Page layouts: each turns the rows of a page table into the body of a designer form."""
