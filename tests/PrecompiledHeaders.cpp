// The owner of the test executables' precompiled header: it only has to be compiled with
// their flags, so it holds nothing of its own.
