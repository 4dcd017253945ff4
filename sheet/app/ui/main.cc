// Entry point of sht; replaced by the shell.
int main() { return 0; }
