#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""check-languages.py SLOVOPLET-CLI WORK: the languages that office documents
declare, as LibreOffice reads them. LibreOffice itself makes a document in
Serbian Latin and saves it as docx and odt, python-docx makes one with the
language in its styles, settings and properties; each is converted to
Cyrillic and back, and LibreOffice, through python3-uno, must read every
paragraph of the conversion in Serbian of the new script, and a word in
capitals that formatting splits (Љ bold, УБАВ plain) as LJUBAV."""

import os
import shutil
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.lang import Locale
from docx import Document
from docx.oxml import OxmlElement
from docx.oxml.ns import qn

CLI, WORK = sys.argv[1], sys.argv[2]
PIPE = "slovoplet_languages_%d" % os.getpid()
failures = []


def prop(name, value):
    result = PropertyValue()
    result.Name = name
    result.Value = value
    return result


def start_office():
    """LibreOffice with a profile of its own, polled until it answers."""
    office = subprocess.Popen(
        ["soffice", "-env:UserInstallation=file://%s/profile" % WORK, "--headless",
         "--norestore", "--accept=pipe,name=%s;urp;" % PIPE],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + 120
    while True:
        try:
            context = resolver.resolve(
                "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % PIPE)
            break
        except Exception:
            if time.monotonic() > deadline or office.poll() is not None:
                sys.exit("LibreOffice does not answer")
            time.sleep(0.1)
    desktop = context.ServiceManager.createInstanceWithContext(
        "com.sun.star.frame.Desktop", context)
    return office, desktop


def url(path):
    return uno.systemPathToFileUrl(os.path.abspath(path))


def make_with_office(desktop):
    """A document in Serbian Latin, as a user sets it in LibreOffice, and one
    in Cyrillic with a capital word split by bold."""
    latin = Locale("qlt", "RS", "sr-Latn-RS")
    document = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0,
                                            (prop("Hidden", True),))
    styles = document.StyleFamilies.getByName("ParagraphStyles")
    styles.getByName("Standard").CharLocale = latin
    text = document.Text
    cursor = text.createTextCursor()
    text.insertString(cursor, "Ljubav i nježnost", False)
    text.insertControlCharacter(cursor, 0, False)
    text.insertString(cursor, "Drugi pasus.", False)
    cursor.gotoStart(False)
    cursor.gotoEnd(True)
    cursor.CharLocale = latin
    document.storeToURL(url(os.path.join(WORK, "office.odt")), (prop("FilterName", "writer8"),))
    document.storeToURL(url(os.path.join(WORK, "office.docx")),
                        (prop("FilterName", "MS Word 2007 XML"),))
    document.close(True)

    document = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0,
                                            (prop("Hidden", True),))
    cyrillic = Locale("sr", "RS", "")
    document.StyleFamilies.getByName("ParagraphStyles").getByName("Standard").CharLocale = cyrillic
    text = document.Text
    cursor = text.createTextCursor()
    cursor.CharWeight = 150.0
    text.insertString(cursor, "Љ", False)
    cursor.CharWeight = 100.0
    text.insertString(cursor, "УБАВ и нежност", False)
    document.storeToURL(url(os.path.join(WORK, "capitals.odt")), (prop("FilterName", "writer8"),))
    document.storeToURL(url(os.path.join(WORK, "capitals.docx")),
                        (prop("FilterName", "MS Word 2007 XML"),))
    document.close(True)


def make_with_python_docx():
    """Word's way: the language in the default run properties of styles.xml,
    the theme's in settings.xml, the document's in its core properties."""
    document = Document()
    defaults = document.styles.element.find(qn("w:docDefaults"))
    run_properties = defaults.find(qn("w:rPrDefault")).find(qn("w:rPr"))
    language = OxmlElement("w:lang")
    language.set(qn("w:val"), "sr-Latn-RS")
    language.set(qn("w:eastAsia"), "zh-CN")
    language.set(qn("w:bidi"), "ar-SA")
    run_properties.append(language)
    theme = OxmlElement("w:themeFontLang")
    theme.set(qn("w:val"), "sr-Latn-RS")
    document.settings.element.append(theme)
    document.core_properties.language = "sr-Latn-RS"
    document.add_paragraph("Ljubav i nježnost")
    document.add_paragraph("Drugi pasus")
    path = os.path.join(WORK, "python-docx.docx")
    document.save(path)
    return path


def convert(source, target, back=False):
    subprocess.run([CLI] + (["-l"] if back else []) + ["-o", target, source], check=True)


def paragraphs(desktop, path):
    """Each non-empty paragraph's text and locale, as LibreOffice reads them."""
    document = desktop.loadComponentFromURL(url(path), "_blank", 0, (prop("Hidden", True),))
    found = []
    enumeration = document.Text.createEnumeration()
    while enumeration.hasMoreElements():
        paragraph = enumeration.nextElement()
        if paragraph.String:
            locale = paragraph.CharLocale
            found.append((paragraph.String, (locale.Language, locale.Country, locale.Variant)))
    document.close(True)
    return found


def is_script(locale, script):
    language, country, variant = locale
    if script == "Cyrl":
        return (language, country) == ("sr", "RS") or (language == "qlt" and variant == "sr-Cyrl-RS")
    return language == "qlt" and variant == "sr-Latn-RS"


def expect(what, condition, detail):
    if condition:
        print("PASS: %s" % what)
    else:
        print("FAIL: %s: %s" % (what, detail))
        failures.append(what)


def check_script(desktop, path, script, what):
    found = paragraphs(desktop, path)
    expect(what, found and all(is_script(locale, script) for _, locale in found), found)
    return found


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    office, desktop = start_office()
    try:
        make_with_office(desktop)
        sources = [os.path.join(WORK, name) for name in ("office.odt", "office.docx")]
        sources.append(make_with_python_docx())
        for source in sources:
            name = os.path.basename(source)
            check_script(desktop, source, "Latn", "LibreOffice reads %s as Serbian Latin" % name)
            base, extension = os.path.splitext(source)
            cyrillic = base + "-cyrillic" + extension
            convert(source, cyrillic)
            found = check_script(desktop, cyrillic, "Cyrl",
                                 "the conversion of %s is Serbian Cyrillic" % name)
            expect("the text of %s is Cyrillic" % name,
                   found and found[0][0] == "Љубав и њежност", found[:1])
            latin = base + "-back" + extension
            convert(cyrillic, latin, back=True)
            check_script(desktop, latin, "Latn", "%s back is Serbian Latin" % name)
        for extension in ("odt", "docx"):
            source = os.path.join(WORK, "capitals." + extension)
            check_script(desktop, source, "Cyrl", "LibreOffice reads capitals.%s as Cyrillic"
                         % extension)
            latin = os.path.join(WORK, "capitals-latin." + extension)
            convert(source, latin, back=True)
            found = check_script(desktop, latin, "Latn",
                                 "capitals.%s to Latin is Serbian Latin" % extension)
            expect("a capital split by bold in %s reads the capitals after it" % extension,
                   found and found[0][0] == "LJUBAV i nežnost", found[:1])
    finally:
        try:
            desktop.terminate()
        except Exception:
            pass
        office.wait(timeout=60)
    if failures:
        sys.exit(1)


main()
