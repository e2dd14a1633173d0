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
    <message>
        <source>a PDF document, which cannot be converted; convert the document it was made from</source>
        <translation>документ PDF, који не може да се конвертује; конвертујте документ од којег је направљен</translation>
    </message>
    <message>
        <source>an RTF document, which cannot be converted; save it as .docx or .odt</source>
        <translation>документ RTF, који не може да се конвертује; сачувајте га као .docx или .odt</translation>
    </message>
    <message>
        <source>a PNG image, which has no text to convert</source>
        <translation>слика PNG, у којој нема текста за конвертовање</translation>
    </message>
    <message>
        <source>a JPEG image, which has no text to convert</source>
        <translation>слика JPEG, у којој нема текста за конвертовање</translation>
    </message>
    <message>
        <source>a GIF image, which has no text to convert</source>
        <translation>слика GIF, у којој нема текста за конвертовање</translation>
    </message>
    <message>
        <source>a WebP image, which has no text to convert</source>
        <translation>слика WebP, у којој нема текста за конвертовање</translation>
    </message>
    <message>
        <source>a gzip archive, which cannot be converted; unpack it and convert its files</source>
        <translation>архива gzip, која не може да се конвертује; распакујте је и конвертујте њене датотеке</translation>
    </message>
    <message>
        <source>an xz archive, which cannot be converted; unpack it and convert its files</source>
        <translation>архива xz, која не може да се конвертује; распакујте је и конвертујте њене датотеке</translation>
    </message>
    <message>
        <source>a zstd archive, which cannot be converted; unpack it and convert its files</source>
        <translation>архива zstd, која не може да се конвертује; распакујте је и конвертујте њене датотеке</translation>
    </message>
    <message>
        <source>a 7z archive, which cannot be converted; unpack it and convert its files</source>
        <translation>архива 7z, која не може да се конвертује; распакујте је и конвертујте њене датотеке</translation>
    </message>
    <message>
        <source>a bzip2 archive, which cannot be converted; unpack it and convert its files</source>
        <translation>архива bzip2, која не може да се конвертује; распакујте је и конвертујте њене датотеке</translation>
    </message>
    <message>
        <source>a ZIP archive, which cannot be converted; unpack it and convert its files</source>
        <translation>архива ZIP, која не може да се конвертује; распакујте је и конвертујте њене датотеке</translation>
    </message>
    <message>
        <source>an ELF program or library, which has no text to convert</source>
        <translation>програм или библиотека ELF, у којима нема текста за конвертовање</translation>
    </message>
    <message>
        <source>an SQLite database, which cannot be converted; export its text first</source>
        <translation>база SQLite, која не може да се конвертује; прво извезите њен текст</translation>
    </message>
    <message>
        <source>a VobSub subtitle (an MPEG program stream of pictures), which has no text to convert; make an .srt of it first</source>
        <translation>титл VobSub (ток слика MPEG), у којем нема текста за конвертовање; прво од њега направите .srt</translation>
    </message>
    <message>
        <source>a Word document (.docx), which converts when it is named .docx or given -f docx</source>
        <translation>документ Word-а (.docx), који се конвертује када му је наставак имена .docx</translation>
    </message>
    <message>
        <source>an OpenDocument text (.odt), which converts when it is named .odt or given -f odt</source>
        <translation>текст OpenDocument (.odt), који се конвертује када му је наставак имена .odt</translation>
    </message>
    <message>
        <source>an EPUB e-book (.epub), which converts when it is named .epub or given -f epub</source>
        <translation>е-књига EPUB (.epub), која се конвертује када јој је наставак имена .epub</translation>
    </message>
    <message>
        <source>an Excel workbook (.xlsx), which converts when it is named .xlsx or given -f xlsx</source>
        <translation>радна свеска Excel-а (.xlsx), која се конвертује када јој је наставак имена .xlsx</translation>
    </message>
    <message>
        <source>a PowerPoint presentation (.pptx), which converts when it is named .pptx or given -f pptx</source>
        <translation>презентација PowerPoint-а (.pptx), која се конвертује када јој је наставак имена .pptx</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods), which converts when it is named .ods or given -f ods</source>
        <translation>табела OpenDocument (.ods), која се конвертује када јој је наставак имена .ods</translation>
    </message>
    <message>
        <source>an OpenDocument presentation (.odp), which converts when it is named .odp or given -f odp</source>
        <translation>презентација OpenDocument (.odp), која се конвертује када јој је наставак имена .odp</translation>
    </message>
    <message>
        <source>an OpenDocument file other than a text, a spreadsheet or a presentation, which cannot be converted; copy its text into an .odt</source>
        <translation>датотека OpenDocument која није текст, табела ни презентација, и не може да се конвертује; копирајте њен текст у .odt</translation>
    </message>
    <message>
        <source>an Office document encrypted with a password, which cannot be converted; save it without the password</source>
        <translation>документ Office-а шифрован лозинком, који не може да се конвертује; сачувајте га без лозинке</translation>
    </message>
    <message>
        <source>a Word 97–2003 document, which cannot be converted; save it as .docx</source>
        <translation>документ Word 97–2003, који не може да се конвертује; сачувајте га као .docx</translation>
    </message>
    <message>
        <source>an Excel 97–2003 workbook, which cannot be converted; save it as .xlsx</source>
        <translation>радна свеска Excel 97–2003, која не може да се конвертује; сачувајте је као .xlsx</translation>
    </message>
    <message>
        <source>a PowerPoint 97–2003 presentation, which cannot be converted; save it as .pptx</source>
        <translation>презентација PowerPoint 97–2003, која не може да се конвертује; сачувајте је као .pptx</translation>
    </message>
    <message>
        <source>an OLE compound file (an Office 97–2003 or Outlook file), which cannot be converted; save it as .docx</source>
        <translation>сложена датотека OLE (датотека Office-а 97–2003 или Outlook-а), која не може да се конвертује; сачувајте је као .docx</translation>
    </message>
    <message>
        <source>unknown encoding %1; give the encoding with -e</source>
        <translation>непознато кодирање %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>није исправан UTF-8</translation>
    </message>
    <message>
        <source>not valid UTF-8, and its encoding could not be told: give it with -e</source>
        <translation>није исправан UTF-8, а кодирање није могло да се препозна</translation>
    </message>
    <message>
        <source>not valid %1</source>
        <translation>није исправан %1</translation>
    </message>
    <message>
        <source>%1 cannot be written in %2</source>
        <translation>%1 не може да се запише у %2</translation>
    </message>
    <message>
        <source>arguments nested deeper than %1</source>
        <translation>аргументи угњеждени дубље од %1</translation>
    </message>
    <message>
        <source>unbalanced brace: } without {</source>
        <translation>неупарена заграда: } без {</translation>
    </message>
    <message>
        <source>unbalanced brace: { without }</source>
        <translation>неупарена заграда: { без }</translation>
    </message>
    <message>
        <source>\begin{%1} without \end{%1}</source>
        <translation>\begin{%1} без \end{%1}</translation>
    </message>
    <message>
        <source>\end{%1} without \begin{%1}</source>
        <translation>\end{%1} без \begin{%1}</translation>
    </message>
    <message>
        <source>\end{%1} ends the \begin{%2} of line %3</source>
        <translation>\end{%1} завршава \begin{%2} из реда %3</translation>
    </message>
    <message>
        <source>fontenc loads T2A before T1, which the Cyrillic text needs</source>
        <translation>fontenc сада учитава T2A пре T1, што ћирилични текст тражи</translation>
    </message>
    <message>
        <source>\%1 without its closing delimiter</source>
        <translation>\%1 без свог завршног граничника</translation>
    </message>
    <message>
        <source>$$ without its closing $$</source>
        <translation>$$ без свог завршног $$</translation>
    </message>
    <message>
        <source>$ without its closing $</source>
        <translation>$ без свог завршног $</translation>
    </message>
    <message>
        <source>\%1 without its closing \%2</source>
        <translation>\%1 без свог завршног \%2</translation>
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
