"""The web build's asset pipeline: turns the native build's resource tree
into what a phone's browser loads (see ../README.md)."""
