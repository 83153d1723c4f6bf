// The client executable. It builds the first scene and runs the frame loop.
int main() { return 0; }
