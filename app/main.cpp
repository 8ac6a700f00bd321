// Placeholder host until the engine core lands.
int main() { return 0; }
