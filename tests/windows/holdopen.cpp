// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// holdopen.exe FILE SECONDS: holds FILE open with no sharing at all, as an
// editor that locks its document does, for SECONDS, then lets it go.
#include <cstdlib>

#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3)
        return 2;
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    Sleep(DWORD(_wtoi(argv[2])) * 1000);
    CloseHandle(file);
    return 0;
}
