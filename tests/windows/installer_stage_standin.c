// A stand-in for Quorvel.exe and quorvel-merge.exe in the installer's test, so that the
// installer can be built and tried without the real programs. One program, installed under both
// names; it answers to its own name (the executable's name without ".exe"):
//
//   NAME --version   prints "NAME VERSION" (VERSION is QUORVEL_VERSION, given when compiling)
//                    and exits with 0, as the real quorvel-merge.exe does;
//   NAME --hold      prints "NAME holding", then runs until its input ends, and exits with 0:
//                    a running Quorvel whose file an installer cannot replace;
//   NAME FILE...     prints "NAME opened FILE" for each FILE, as the shell's "Open with" would
//                    pass it; exits with 0 when every FILE exists, 1 otherwise;
//   NAME             prints "NAME started" and exits with 0.
//
// Output is UTF-8, so a path beyond ASCII comes out as it was given.
//
//   x86_64-w64-mingw32-gcc-posix -static -municode -DQUORVEL_VERSION='"0.1.0"'
//       -o Quorvel.exe installer_stage_standin.c

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must be given, as a quoted string"
#endif

static void printUtf8(FILE* stream, const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
    if (size <= 0) {
        return;
    }
    char* bytes = malloc((size_t)size);
    if (bytes == NULL) {
        return;
    }
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, size, NULL, NULL);
    fputs(bytes, stream);
    free(bytes);
}

// The name the program was installed under, from the module's own path rather than argv[0],
// which a shell may have given in any spelling.
static void programName(wchar_t* name, DWORD capacity) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        wcsncpy(name, L"standin", capacity);
        return;
    }
    const wchar_t* base = wcsrchr(path, L'\\');
    base = base != NULL ? base + 1 : path;
    wcsncpy(name, base, capacity - 1);
    name[capacity - 1] = L'\0';
    wchar_t* dot = wcsrchr(name, L'.');
    if (dot != NULL && _wcsicmp(dot, L".exe") == 0) {
        *dot = L'\0';
    }
}

int wmain(int argc, wchar_t* argv[]) {
    wchar_t name[MAX_PATH];
    programName(name, MAX_PATH);

    if (argc == 2 && wcscmp(argv[1], L"--version") == 0) {
        printUtf8(stdout, name);
        fputs(" " QUORVEL_VERSION "\n", stdout);
        return 0;
    }
    if (argc == 2 && wcscmp(argv[1], L"--hold") == 0) {
        printUtf8(stdout, name);
        fputs(" holding\n", stdout);
        fflush(stdout);
        while (getchar() != EOF) {
        }
        return 0;
    }
    if (argc == 1) {
        printUtf8(stdout, name);
        fputs(" started\n", stdout);
        return 0;
    }

    int status = 0;
    for (int i = 1; i < argc; ++i) {
        printUtf8(stdout, name);
        fputs(" opened ", stdout);
        printUtf8(stdout, argv[i]);
        fputs("\n", stdout);
        if (GetFileAttributesW(argv[i]) == INVALID_FILE_ATTRIBUTES) {
            printUtf8(stderr, name);
            fputs(": no such file: ", stderr);
            printUtf8(stderr, argv[i]);
            fputs("\n", stderr);
            status = 1;
        }
    }
    return status;
}
