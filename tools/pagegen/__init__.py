"""Designer forms of the pages, written from the tables in tools/pages/."""
