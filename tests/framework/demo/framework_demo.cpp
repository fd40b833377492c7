// The demonstration program of the windowing layer (built in the next steps).
int main() { return 0; }
