<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Slovoplet developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The reasons the document converters and the file conversion give, in
     Serbian Cyrillic for slovoplet-convert's dialog; the command line keeps
     them in English. translations_complete finds every message of documents/
     and files/ here. -->
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS" sourcelanguage="en">
<context>
    <name>Documents</name>
    <message>
        <source>encoding %1 is not UTF-8</source>
        <translation>кодирање %1 није UTF-8</translation>
    </message>
    <message>
        <source>a string is missing after the keyword</source>
        <translation>после кључне речи нема ниске</translation>
    </message>
    <message>
        <source>a string without a keyword</source>
        <translation>ниска без кључне речи</translation>
    </message>
    <message>
        <source>missing msgstr</source>
        <translation>нема msgstr</translation>
    </message>
    <message>
        <source>msgid_plural without msgid</source>
        <translation>msgid_plural без msgid</translation>
    </message>
    <message>
        <source>msgstr without msgid</source>
        <translation>msgstr без msgid</translation>
    </message>
    <message>
        <source>unknown keyword %1</source>
        <translation>непозната кључна реч %1</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>незавршена ниска</translation>
    </message>
    <message>
        <source>text after the end of a string</source>
        <translation>текст после краја ниске</translation>
    </message>
    <message>
        <source>charset %1 is not UTF-8</source>
        <translation>скуп знакова %1 није UTF-8</translation>
    </message>
    <message>
        <source>the document is encrypted</source>
        <translation>документ је шифрован</translation>
    </message>
    <message>
        <source>an encrypted document, or one in an old binary format, not a zip archive</source>
        <translation>шифрован документ, или документ у старом бинарном формату, а не zip архива</translation>
    </message>
    <message>
        <source>not a zip archive, or a truncated one</source>
        <translation>није zip архива, или је архива скраћена</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>нема %1</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 је превелик</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>прекинуто</translation>
    </message>
    <message>
        <source>the members to convert inflate to more than %1 bytes in all, %2 times the document's size</source>
        <translation>делови за претварање се распакују у више од %1 бајтова укупно, %2 пута више од величине документа</translation>
    </message>
    <message>
        <source>%1 is encrypted</source>
        <translation>%1 је шифрован</translation>
    </message>
    <message>
        <source>%1 inflates to more than %2 bytes, %3 times its compressed size</source>
        <translation>%1 се распакује у више од %2 бајтова, %3 пута више од своје сажете величине</translation>
    </message>
    <message>
        <source>%1:%2:%3: %4</source>
        <translation>%1:%2:%3: %4</translation>
    </message>
    <message>
        <source>not an EPUB: META-INF/container.xml is missing</source>
        <translation>није EPUB: нема META-INF/container.xml</translation>
    </message>
    <message>
        <source>not an EPUB: META-INF/container.xml names no package document</source>
        <translation>није EPUB: META-INF/container.xml не наводи документ пакета</translation>
    </message>
    <message>
        <source>not an Excel workbook: xl/workbook.xml is missing</source>
        <translation>није радна свеска Excel-а: нема xl/workbook.xml</translation>
    </message>
    <message>
        <source>%1!%2: the formula compares Latin text &quot;%3&quot;</source>
        <translation>%1!%2: формула пореди текст у латиници „%3“</translation>
    </message>
    <message>
        <source>%1!%2: the formula compares Cyrillic text &quot;%3&quot;</source>
        <translation>%1!%2: формула пореди текст у ћирилици „%3“</translation>
    </message>
    <message>
        <source>not a PowerPoint presentation: ppt/presentation.xml is missing</source>
        <translation>није презентација PowerPoint-а: нема ppt/presentation.xml</translation>
    </message>
    <message>
        <source>not a Word document: word/document.xml is missing</source>
        <translation>није документ Word-а: нема word/document.xml</translation>
    </message>
    <message>
        <source>not an OpenDocument presentation: content.xml is missing</source>
        <translation>није презентација OpenDocument: нема content.xml</translation>
    </message>
    <message>
        <source>not an OpenDocument spreadsheet: content.xml is missing</source>
        <translation>није табела OpenDocument: нема content.xml</translation>
    </message>
    <message>
        <source>not an OpenDocument text: content.xml is missing</source>
        <translation>није текст OpenDocument: нема content.xml</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>input file is output file</source>
        <translation>улазна датотека је и излазна</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандардни излаз</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>грешка при упису</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>није обична датотека</translation>
    </message>
    <message>
        <source>not a document of a format known here</source>
        <translation>није документ у формату који Словоплет познаје</translation>
    </message>
</context>
</TS>
