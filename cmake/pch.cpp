// The precompiled headers are made in a target of their own; this file gives it something to compile.
