// Our small stand-ins for the windowing platform's services live in this folder.
