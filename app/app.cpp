// The main program's windows live in this folder.
