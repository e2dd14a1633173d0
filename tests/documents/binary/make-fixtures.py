#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the binary files people keep beside text, for the refusals' test:
office files as LibreOffice saves them, each under a name that hides what
it is, and the small ones that their own writers start the same way.

Usage: make-fixtures.py OUTPUT-FOLDER"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

TEXT = 'Ljubav i nježnost\n'


def office(work, source, kind):
    """Converts `source` with LibreOffice into `kind`, returning its path."""
    subprocess.run(['soffice', '-env:UserInstallation=file://' + os.path.join(work, 'profile'),
                    '--headless', '--convert-to', kind, '--outdir', work, source],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return os.path.splitext(source)[0] + '.' + kind


def png():
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data)))
    header = struct.pack('>IIBBBBB', 1, 1, 8, 0, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(b'\x00\x00')) + chunk(b'IEND', b''))


def encrypted_office_file():
    """An Office file saved with a password: an OLE compound file of 512-byte
    sectors (the allocation table, the directory, then the two streams of
    4096 bytes each) with the two streams that Office writes for one."""
    free, end, fat_sector = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD
    streams = [('EncryptionInfo', b'\x04\x00\x04\x00' + bytes(4092)),
               ('EncryptedPackage', struct.pack('<Q', 4088) + os.urandom(4088))]
    table = [fat_sector, end]
    starts = []
    for _, data in streams:
        first = len(table)
        count = len(data) // 512
        starts.append(first)
        table += list(range(first + 1, first + count)) + [end]
    table += [free] * (128 - len(table))

    def entry(name, kind, start, size, child=free, left=free):
        encoded = (name + '\0').encode('utf-16-le')
        return (encoded.ljust(64, b'\0') + struct.pack('<HBB', len(encoded), kind, 1)
                + struct.pack('<III', left, free, child) + bytes(16 + 4 + 16)
                + struct.pack('<IQ', start, size))
    directory = (entry('Root Entry', 5, end, 0, child=2)
                 + entry(streams[0][0], 2, starts[0], len(streams[0][1]))
                 + entry(streams[1][0], 2, starts[1], len(streams[1][1]), left=1))
    directory = directory.ljust(512, b'\0')
    header = (b'\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1' + bytes(16)
              + struct.pack('<HHHH', 0x3E, 3, 0xFFFE, 9) + struct.pack('<H', 6) + bytes(6)
              + struct.pack('<IIIIIIII', 0, 1, 1, 0, 4096, end, 0, end) + struct.pack('<I', 0)
              + struct.pack('<I', 0) + struct.pack('<108I', *([free] * 108)))
    return (header + struct.pack('<128I', *table) + directory
            + b''.join(data for _, data in streams))


def main():
    output = sys.argv[1]
    os.makedirs(output, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        text = os.path.join(work, 'pismo.txt')
        with open(text, 'w', encoding='utf-8') as file:
            file.write(TEXT)
        table = os.path.join(work, 'tabela.csv')
        with open(table, 'w', encoding='utf-8') as file:
            file.write('Ljubav,1\n')
        made = {
            'stari.doc': office(work, text, 'doc'),
            'tabela.xls': office(work, table, 'xls'),
            'ugovor.pdf': office(work, text, 'pdf'),
            'ugovor.rtf': office(work, text, 'rtf'),
            'pismo.txt': office(work, text, 'docx'),
            'tabela.docx': office(work, table, 'xlsx'),
        }
        for name, path in made.items():
            shutil.copyfile(path, os.path.join(output, name))
    small = {
        'zakljucan.txt': encrypted_office_file(),
        'slika.txt': png(),
        # A VobSub .sub is an MPEG program stream: a pack header first.
        'film.sub': b'\x00\x00\x01\xba\x44\x00\x04\x00\x04\x01\x01\x89\xc3\xf8' + bytes(2034),
    }
    for name, data in small.items():
        with open(os.path.join(output, name), 'wb') as file:
            file.write(data)


if __name__ == '__main__':
    main()
