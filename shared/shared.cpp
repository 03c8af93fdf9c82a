// Units that the main program and the plug-ins both build in live in this folder.
