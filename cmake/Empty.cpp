// Gives a target that only precompiles headers a file to compile.
