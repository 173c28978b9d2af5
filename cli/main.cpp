#include <cstdio>

int main() {
    std::fputs("conjer-cli: en construction\n", stderr);
    return 1;
}
