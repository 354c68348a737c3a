<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Type the %1 and press Enter.</source>
        <translation>%1 fehlt: bitte eingeben und Enter drücken.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: Nur die Ziffern 0 bis 9 sind erlaubt; %2 ist keine Ziffer.</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>the %1 has %2 digits, not %3</source>
        <translation>%1 hat %2 Ziffern, nicht %3</translation>
    </message>
    <message>
        <source>one digit of the %1 is wrong</source>
        <translation>%1: eine Ziffer ist falsch</translation>
    </message>
    <message>
        <source>%1 digits of the %2 are wrong</source>
        <translation>%2: %1 Ziffern sind falsch</translation>
    </message>
    <message>
        <source>a remainder must be less than the divisor %1</source>
        <translation>der Rest muss kleiner als der Divisor %1 sein</translation>
    </message>
    <message>
        <source>the remainder is wrong</source>
        <translation>der Rest ist falsch</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>Cannot create a picture of %1 pixels: a size cannot be negative</source>
        <translation>Ein Bild von %1 Pixeln kann nicht erstellt werden: eine Größe kann nicht negativ sein</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes no side longer than %2 pixels</source>
        <translation>Ein Bild von %1 Pixeln kann nicht erstellt werden: dieses Programm macht keine Seite länger als %2 Pixel</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes pictures of at most %2 pixels</source>
        <translation>Ein Bild von %1 Pixeln kann nicht erstellt werden: dieses Programm macht Bilder von höchstens %2 Pixeln</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: not enough memory</source>
        <translation>Ein Bild von %1 Pixeln kann nicht erstellt werden: nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>BoxFace</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: %1 x %2 leaves the range of 32-bit numbers</source>
        <translation>Das Feld der Ziffer %1 für den Multiplikator %2 kann nicht gezeichnet werden: %1 x %2 verlässt den Bereich der 32-Bit-Zahlen</translation>
    </message>
</context>
<context>
    <name>CheckedInt</name>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>These rod measures are too large to draw: a position or size leaves the range of 32-bit numbers</source>
        <translation>Diese Maße der Stäbe sind zu groß zum Zeichnen: eine Position oder Größe verlässt den Bereich der 32-Bit-Zahlen</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>CupsLibrary</name>
    <message>
        <source>Printer selected is not valid
The print service&apos;s library %1 cannot be loaded: %2</source>
        <translation>Der gewählte Drucker ist nicht gültig
Die Bibliothek des Druckdienstes %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>it has no function %1</source>
        <translation>ihr fehlt die Funktion %1</translation>
    </message>
</context>
<context>
    <name>DigitString</name>
    <message>
        <source>a space</source>
        <translation>ein Leerzeichen</translation>
    </message>
</context>
<context>
    <name>Division</name>
    <message>
        <source>Type the %1: 1 to %2 digits.</source>
        <translation>%1: Bitte 1 bis %2 Ziffern eingeben.</translation>
    </message>
    <message>
        <source>The %1 has a sign %2; type its digits only, as the rulers divide whole numbers without signs.</source>
        <translation>%1: Das Vorzeichen %2 bitte weglassen und nur die Ziffern eingeben, denn die Lineale teilen ganze Zahlen ohne Vorzeichen.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: Nur die Ziffern 0 bis 9 sind erlaubt; %2 ist keine Ziffer.</translation>
    </message>
    <message>
        <source>The %1 has %2 digits; at most %3 are taken.</source>
        <translation>%1: %2 Ziffern eingegeben; höchstens %3 sind erlaubt.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 remainder %4</source>
        <translation>%1 : %2 = %3 Rest %4</translation>
    </message>
    <message>
        <source>The divisor is 0; no number can be divided by 0.</source>
        <translation>Der Divisor ist 0; durch 0 kann man keine Zahl teilen.</translation>
    </message>
    <message>
        <source>Write the division as NUMBER/DIVISOR, for example 8563/4.</source>
        <translation>Schreibe die Division als ZAHL/DIVISOR, zum Beispiel 8563/4.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Divisor</translation>
    </message>
</context>
<context>
    <name>DivisionSteps</name>
    <message>
        <source>ruler %1</source>
        <translation>Lineal %1</translation>
    </message>
    <message>
        <source>Divided by 1, the quotient is the number itself and the remainder 0. </source>
        <translation>Geteilt durch 1 ist der Quotient die Zahl selbst und der Rest 0. </translation>
    </message>
    <message>
        <source>the remainder ruler</source>
        <translation>das Restlineal</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>schreibe %1</translation>
    </message>
    <message>
        <source>0 is a leading zero, not written</source>
        <translation>0 ist eine führende Null und wird nicht geschrieben</translation>
    </message>
    <message>
        <source>%1, box %2, row %3: %4, the mark leads to row %5 of %6</source>
        <translation>%1, Feld %2, Zeile %3: %4, die Markierung führt zu Zeile %5 von %6</translation>
    </message>
    <message>
        <source>Remainder ruler, box %1, row %2: the remainder is %2. </source>
        <translation>Restlineal, Feld %1, Zeile %2: der Rest ist %2. </translation>
    </message>
    <message>
        <source>Read the rods of %1 in box %2: %2 x %1 = %3</source>
        <translation>Lies die Stäbe von %1 im Feld %2 ab: %2 · %1 = %3</translation>
    </message>
    <message>
        <source>%1 goes into %2 %3: write %4; %2 - %5 = %6</source>
        <translation>%1 passt %3 in %2: schreibe %4; %2 - %5 = %6</translation>
    </message>
    <message>
        <source>, bring down %1</source>
        <translation>, hole %1 herunter</translation>
    </message>
    <message>
        <source>The last difference is the remainder. </source>
        <translation>Die letzte Differenz ist der Rest. </translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1-mal</translation>
    </message>
</context>
<context>
    <name>Documentation</name>
    <message>
        <source>Usage: dorvelle [--export FILE [OPTION...]]
       dorvelle --multiply NUMBERxMULTIPLIER [--export FILE [OPTION...]]
       dorvelle --divide NUMBER/DIVISOR [--export FILE [OPTION...]]
       dorvelle --sheets FILE.pdf|FILE.svg [OPTION...]
       dorvelle --worksheet FILE.pdf [OPTION...]</source>
        <translation>Aufruf: dorvelle [--export DATEI [OPTION...]]
        dorvelle --multiply ZAHLxMULTIPLIKATOR [--export DATEI [OPTION...]]
        dorvelle --divide ZAHL/DIVISOR [--export DATEI [OPTION...]]
        dorvelle --sheets DATEI.pdf|DATEI.svg [OPTION...]
        dorvelle --worksheet DATEI.pdf [OPTION...]</translation>
    </message>
    <message>
        <source>Draws Dorvelle&apos;s multiplying rods. Without arguments, opens the main window.</source>
        <translation>Zeichnet Dorvelles Rechenstäbe. Ohne Argumente öffnet es das Hauptfenster.</translation>
    </message>
    <message>
        <source>Qt&apos;s own standard arguments, such as a style or the session a session manager
gives, are left to Qt: the window takes them and the other uses ignore them.</source>
        <translation>Die Standardargumente von Qt, etwa ein Stil oder die Sitzung, die eine Sitzungsverwaltung
vergibt, bleiben Qt überlassen: das Fenster nimmt sie, die anderen Aufrufe übergehen sie.</translation>
    </message>
    <message>
        <source>0 when done, 1 when standard output cannot be written, 2 when the arguments are wrong or the file cannot be written.</source>
        <translation>0 wenn fertig, 1 wenn die Standardausgabe nicht geschrieben werden kann, 2 wenn die Argumente falsch sind oder die Datei nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Exit status: </source>
        <translation>Rückgabewert: </translation>
    </message>
</context>
<context>
    <name>Multiplication</name>
    <message>
        <source>Type a number to multiply: 1 to %1 digits.</source>
        <translation>Gib eine Zahl zum Multiplizieren ein: 1 bis %1 Ziffern.</translation>
    </message>
    <message>
        <source>The number may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>Die Zahl darf nur die Ziffern 0 bis 9 enthalten; %1 ist keine Ziffer.</translation>
    </message>
    <message>
        <source>The number has %1 digits; the rods take at most %2.</source>
        <translation>Die Zahl hat %1 Ziffern; die Stäbe nehmen höchstens %2.</translation>
    </message>
    <message>
        <source>Type a multiplier: a digit 1 to 9, or several digits.</source>
        <translation>Gib einen Multiplikator ein: eine Ziffer von 1 bis 9 oder mehrere Ziffern.</translation>
    </message>
    <message>
        <source>The multiplier may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>Der Multiplikator darf nur die Ziffern 0 bis 9 enthalten; %1 ist keine Ziffer.</translation>
    </message>
    <message>
        <source>The multiplier has %1 digits; at most %2 are taken.</source>
        <translation>Der Multiplikator hat %1 Ziffern; höchstens %2 sind erlaubt.</translation>
    </message>
    <message>
        <source>The multiplier is 0; it must be 1 or more.</source>
        <translation>Der Multiplikator ist 0; er muss 1 oder größer sein.</translation>
    </message>
    <message>
        <source>Write the multiplication as NUMBERxMULTIPLIER, for example 8563x4.</source>
        <translation>Schreibe die Multiplikation als ZAHLxMULTIPLIKATOR, zum Beispiel 8563x4.</translation>
    </message>
</context>
<context>
    <name>MultiplicationSteps</name>
    <message>
        <source>the index rod</source>
        <translation>der Indexstab</translation>
    </message>
    <message>
        <source>rod %1</source>
        <translation>Stab %1</translation>
    </message>
    <message>
        <source>Add the partial products: %1 x %2 = %3</source>
        <translation>Addiere die Teilprodukte: %1 · %2 = %3</translation>
    </message>
    <message>
        <source>the rods have no box for 0; write 0. </source>
        <translation>die Stäbe haben kein Feld für 0; schreibe 0. </translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>, carry row %1</source>
        <translation>, Übertragszeile %1</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>schreibe %1</translation>
    </message>
    <message>
        <source>%1 is a leading zero, not written</source>
        <translation>%1 ist eine führende Null und wird nicht geschrieben</translation>
    </message>
    <message>
        <source>, carry to row %1 of %2</source>
        <translation>, Übertrag in Zeile %1 von %2</translation>
    </message>
    <message>
        <source>nothing more to write</source>
        <translation>nichts mehr zu schreiben</translation>
    </message>
    <message>
        <source>Index rod, row %1: carry %2, %3. </source>
        <translation>Indexstab, Zeile %1: Übertrag %2, %3. </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>write FILE without opening a window:
  FILE.png  the picture &quot;Draw it&quot; makes, pixel for pixel
  FILE.svg  the same picture as vectors
  FILE.pdf  the page &quot;Print full rod set&quot; prints</source>
        <translation>schreibt DATEI, ohne ein Fenster zu öffnen:
  DATEI.png  das Bild, das „Zeichnen“ zeichnet, Pixel für Pixel
  DATEI.svg  dasselbe Bild als Vektorgrafik
  DATEI.pdf  die Seite, die „Ganzen Satz drucken“ druckt</translation>
    </message>
    <message>
        <source>%1 to %2 pixels (default %3)</source>
        <translation>%1 bis %2 Pixel (Vorgabe %3)</translation>
    </message>
    <message>
        <source>%1 to %2 points, 0 for the automatic size (default %3);
with --sheets up to %4 points</source>
        <translation>%1 bis %2 Punkt, 0 für die automatische Größe (Vorgabe %3);
mit --sheets bis %4 Punkt</translation>
    </message>
    <message>
        <source>all rods, or the rod for the digit TEXT (default all)</source>
        <translation>alle Stäbe oder der Stab der Ziffer TEXT (Vorgabe all)</translation>
    </message>
    <message>
        <source>all boxes, or the box for the index TEXT (default all)</source>
        <translation>alle Felder oder das Feld des Index TEXT (Vorgabe all)</translation>
    </message>
    <message>
        <source>A4 (the default), Letter, Legal or A3 with margins of 0.25 in,
or WxH@DPI: a printable area of exactly W x H dots at DPI dots
per inch, without margins; DPI from 1 to %1, what printers
print, and W and H at most %2 inches at DPI</source>
        <translation>A4 (die Vorgabe), Letter, Legal oder A3 mit Rändern von 0,25 Zoll,
oder BxH@DPI: ein Druckbereich von genau B x H Punkten bei DPI
Punkten pro Zoll, ohne Ränder; DPI von 1 bis %1, was Drucker
drucken, und B und H höchstens %2 Zoll bei DPI</translation>
    </message>
    <message>
        <source>turn the page; with --sheets or --worksheet, the paper</source>
        <translation>dreht die Seite; mit --sheets oder --worksheet das Papier</translation>
    </message>
    <message>
        <source>multiplying, the multiplying rods (the default), or
dividing, the dividing rulers, always whole; with --sheets
also both, a set of each</source>
        <translation>multiplying, die Multiplikationsstäbe (die Vorgabe), oder
dividing, die Divisionslineale, immer vollständig; mit --sheets
auch both, von jedem einen Satz</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the rods laid out for
NUMBER (1 to 40 digits), the reading path for each digit of
MULTIPLIER marked, and the product written under them; takes
--rod-width (%1 to %2) and --unit-height (%3 to %4);
without --export: prints NUMBER x MULTIPLIER = PRODUCT</source>
        <translation>mit --export DATEI.png oder DATEI.svg: die Stäbe für ZAHL
(1 bis 40 Ziffern) gelegt, der Leseweg für jede Ziffer des
MULTIPLIKATORS markiert und das Produkt darunter geschrieben;
nimmt --rod-width (%1 bis %2) und --unit-height (%3 bis %4);
ohne --export: gibt ZAHL x MULTIPLIKATOR = PRODUKT aus</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the dividing rulers laid
out for NUMBER with the path marked, or for a longer DIVISOR
its multiplying rods and the long division; takes the same
--rod-width and --unit-height as --multiply; without --export:
prints NUMBER / DIVISOR = QUOTIENT remainder R, read off the
dividing rulers for a DIVISOR of one digit, by long division
with the multiplying rods for a longer one (each 1 to 40 digits)</source>
        <translation>mit --export DATEI.png oder DATEI.svg: die Divisionslineale für
ZAHL gelegt und der Weg markiert, oder für einen längeren DIVISOR
seine Multiplikationsstäbe und die schriftliche Division; nimmt
dieselben --rod-width und --unit-height wie --multiply; ohne
--export: gibt ZAHL : DIVISOR = QUOTIENT Rest R aus, bei einem
einstelligen DIVISOR von den Divisionslinealen abgelesen, bei einem
längeren schriftlich mit den Multiplikationsstäben geteilt
(jeweils 1 bis 40 Ziffern)</translation>
    </message>
    <message>
        <source>a set to cut out, at true size on sheets of paper, with cut
marks, a footer and a 50 mm scale bar on every sheet:
  FILE.pdf  every sheet, one page each, to print at 100 %
  FILE.svg  for a laser cutter: one file per sheet (FILE-1.svg,
            FILE-2.svg, ...; one sheet keeps FILE.svg) in three
            layers: &quot;Cut&quot;, the strip outlines in the cut colour;
            &quot;Score&quot;, every line in blue; &quot;Engrave&quot;, the filled
            areas in black</source>
        <translation>ein Satz zum Ausschneiden, in wahrer Größe auf Papierbögen, mit
Schnittmarken, einer Fußzeile und einem 50-mm-Maßstab auf jedem Bogen:
  DATEI.pdf  alle Bögen, je einer pro Seite, zum Drucken mit 100 %
  DATEI.svg  für einen Laserschneider: eine Datei pro Bogen (DATEI-1.svg,
             DATEI-2.svg, ...; ein einzelner Bogen bleibt DATEI.svg) in
             drei Ebenen: „Cut“, die Umrisse der Streifen in der
             Schnittfarbe; „Score“, jede Linie in Blau; „Engrave“, die
             gefüllten Flächen in Schwarz</translation>
    </message>
    <message>
        <source>instead of --sheets: one small piece, a 50 mm square with
the settings written in it and one index rod, at the options&apos;
size and kerf, to check the scale and the kerf before a class
set is cut; takes the options of --sheets but the contents</source>
        <translation>statt --sheets: ein kleines Probestück, ein 50-mm-Quadrat mit den
hineingeschriebenen Einstellungen und ein Indexstab, in der Größe
und Schnittbreite der Optionen, um Maßstab und Schnittbreite zu
prüfen, bevor ein Klassensatz geschnitten wird; nimmt die Optionen
von --sheets außer dem Inhalt</translation>
    </message>
    <message>
        <source>problems to work with the rods, for writing by hand: a name
and date line, the problems numbered, and the kind, sizes and
seed in the footer of every page; takes --paper and --landscape
as --sheets does</source>
        <translation>Aufgaben zum Rechnen mit den Stäben, zum Schreiben von Hand: eine
Zeile für Name und Datum, die Aufgaben nummeriert, und Art, Größen
und Startwert in der Fußzeile jeder Seite; nimmt --paper und
--landscape wie --sheets</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>zeigt diesen Text</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>zeigt die Version des Programms</translation>
    </message>
    <message>
        <source>For a PNG or an SVG, the main window&apos;s settings:</source>
        <translation>Für ein PNG oder SVG die Einstellungen des Hauptfensters:</translation>
    </message>
    <message>
        <source>For a PDF, the page:</source>
        <translation>Für ein PDF die Seite:</translation>
    </message>
    <message>
        <source>For any of the three:</source>
        <translation>Für alle drei:</translation>
    </message>
    <message>
        <source>With --sheets:</source>
        <translation>Mit --sheets:</translation>
    </message>
    <message>
        <source>With --worksheet:</source>
        <translation>Mit --worksheet:</translation>
    </message>
    <message>
        <source>the language of the windows and of every text for this run:
de, es, fr, it, nl or pt_BR, or en for English (default: the
system&apos;s language)</source>
        <translation>die Sprache der Fenster und aller Texte für diesen Aufruf:
de, es, fr, it, nl oder pt_BR, oder en für Englisch (Vorgabe: die
Sprache des Systems)</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>--page must be %1 or WxH@DPI, not &apos;%2&apos;</source>
        <translation>--page muss %1 oder BxH@DPI sein, nicht „%2“</translation>
    </message>
    <message>
        <source>--page %1: the resolution must be at least 1 dot per inch</source>
        <translation>--page %1: die Auflösung muss mindestens 1 Punkt pro Zoll sein</translation>
    </message>
    <message>
        <source>--page %1: a printer prints at most %2 dots per inch</source>
        <translation>--page %1: ein Drucker druckt höchstens %2 Punkte pro Zoll</translation>
    </message>
    <message>
        <source>--page %1: a page can be at most %2 inches wide and high</source>
        <translation>--page %1: eine Seite kann höchstens %2 Zoll breit und hoch sein</translation>
    </message>
    <message>
        <source>--page %1: the rods need a printable area of at least 78 x 47 dots</source>
        <translation>--page %1: die Stäbe brauchen einen Druckbereich von mindestens 78 x 47 Punkten</translation>
    </message>
    <message>
        <source>--page %1: a PDF page cannot be exactly %2 dots at %3 dpi; the nearest sizes are %4</source>
        <translation>--page %1: eine PDF-Seite kann nicht genau %2 Punkte bei %3 dpi groß sein; die nächsten Größen sind %4</translation>
    </message>
    <message>
        <source>--page %1: no PDF page has this printable area</source>
        <translation>--page %1: keine PDF-Seite hat diesen Druckbereich</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der gewählte Drucker ist nicht gültig</translation>
    </message>
    <message>
        <source>The PDF page could not be completed</source>
        <translation>Die PDF-Seite konnte nicht fertiggestellt werden</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: a size cannot be negative</source>
        <translation>Das Bild hätte %1 Pixel: eine Größe kann nicht negativ sein</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is empty</source>
        <translation>Das Bild hätte %1 Pixel: es ist leer</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is too large</source>
        <translation>Das Bild hätte %1 Pixel: es ist zu groß</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels: a PNG file can be at most %3 pixels wide and %3 high</source>
        <translation>Das Bild hätte %1 x %2 Pixel: eine PNG-Datei kann höchstens %3 Pixel breit und %3 hoch sein</translation>
    </message>
    <message>
        <source>the PNG encoder refused the picture</source>
        <translation>der PNG-Kodierer hat das Bild abgelehnt</translation>
    </message>
    <message>
        <source>the drawing cannot begin</source>
        <translation>die Zeichnung kann nicht beginnen</translation>
    </message>
    <message>
        <source>Cannot write %1: the name must end in .png, .svg or .pdf</source>
        <translation>%1 kann nicht geschrieben werden: der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
</context>
<context>
    <name>PracticeSettings</name>
    <message>
        <source>what the problems ask</source>
        <translation>was die Aufgaben verlangen</translation>
    </message>
    <message>
        <source>the digits of the number multiplied or divided</source>
        <translation>die Ziffern der Zahl, die multipliziert oder geteilt wird</translation>
    </message>
    <message>
        <source>the digits of the multiplier (one digit: 2 to 9), or of the divisor, at most 3</source>
        <translation>die Ziffern des Multiplikators (eine Ziffer: 2 bis 9) oder des Divisors, höchstens 3</translation>
    </message>
    <message>
        <source>the problems on a worksheet</source>
        <translation>die Aufgaben auf einem Arbeitsblatt</translation>
    </message>
    <message>
        <source>the series of problems: the same seed and sizes give the same problems</source>
        <translation>die Reihe der Aufgaben: derselbe Startwert und dieselben Größen ergeben dieselben Aufgaben</translation>
    </message>
    <message>
        <source>where the answers go (on pages after the problems, in FILE-key.pdf, or nowhere)</source>
        <translation>wohin die Lösungen kommen (auf Seiten nach den Aufgaben, in DATEI-key.pdf oder nirgendwohin)</translation>
    </message>
    <message>
        <source>the worksheet&apos;s paper: A4, Letter, Legal, A3 or WxHmm</source>
        <translation>das Papier des Arbeitsblatts: A4, Letter, Legal, A3 oder BxHmm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>dreht das Papier</translation>
    </message>
    <message>
        <source>the rods on the screen, or hidden for a set on the desk</source>
        <translation>die Stäbe auf dem Bildschirm oder verborgen für einen Satz auf dem Tisch</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(Vorgabe %1)</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>must be %1, not &apos;%2&apos;</source>
        <translation>muss %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not %3</source>
        <translation>muss eine ganze Zahl von %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>must be 1 to %1 for a divisor, not %2</source>
        <translation>muss bei einem Divisor 1 bis %1 sein, nicht %2</translation>
    </message>
    <message>
        <source>must be at least the divisor&apos;s %1 digits, not %2, so that the quotient is not 0</source>
        <translation>muss mindestens die %1 Ziffern des Divisors haben, nicht %2, damit der Quotient nicht 0 ist</translation>
    </message>
    <message>
        <source>must be at most %1: there are no more different problems of these sizes, not %2</source>
        <translation>darf höchstens %1 sein: mehr verschiedene Aufgaben dieser Größen gibt es nicht, nicht %2</translation>
    </message>
    <message>
        <source>Multiplication of %1-digit numbers by %2-digit multipliers</source>
        <translation>Multiplikation %1-stelliger Zahlen mit %2-stelligen Multiplikatoren</translation>
    </message>
    <message>
        <source>Division of %1-digit numbers by %2-digit divisors</source>
        <translation>Division %1-stelliger Zahlen durch %2-stellige Divisoren</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, Startwert %2</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 x %2</source>
        <translation>Dorvelles Rechenstäbe - %1 x %2</translation>
    </message>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 / %2</source>
        <translation>Dorvelles Rechenstäbe - %1 : %2</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Zurzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The print service cannot be reached: %1</source>
        <translation>Der Druckdienst ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>Printer selected is not valid
%1</source>
        <translation>Der gewählte Drucker ist nicht gültig
%1</translation>
    </message>
    <message>
        <source>The print service at %1 cannot be reached.</source>
        <translation>Der Druckdienst unter %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The page was not printed on %1
%2</source>
        <translation>Die Seite wurde nicht auf %1 gedruckt
%2</translation>
    </message>
</context>
<context>
    <name>RodParts</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: the row its triangle points at, %3, leaves the range of 32-bit positions</source>
        <translation>Das Feld der Ziffer %1 für den Multiplikator %2 kann nicht gezeichnet werden: die Zeile, auf die sein Dreieck zeigt, %3, verlässt den Bereich der 32-Bit-Positionen</translation>
    </message>
</context>
<context>
    <name>RodPrinting</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der gewählte Drucker ist nicht gültig</translation>
    </message>
</context>
<context>
    <name>RodReading</name>
    <message>
        <source>A reading takes one multiplier digit, 0 to 9.</source>
        <translation>Eine Ablesung nimmt eine Ziffer des Multiplikators, 0 bis 9.</translation>
    </message>
    <message>
        <source>The rods are made for the digits 0 to 9 only.</source>
        <translation>Die Stäbe sind nur für die Ziffern 0 bis 9 gemacht.</translation>
    </message>
</context>
<context>
    <name>SheetDigits</name>
    <message>
        <source>digits a person can read, %1 mm high</source>
        <translation>lesbare Ziffern von %1 mm Höhe</translation>
    </message>
    <message>
        <source>A unit height of %1 mm is too small for %2; the smallest that works is %3 mm</source>
        <translation>Eine Zeilenhöhe von %1 mm ist zu klein für %2; die kleinste, die geht, ist %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide leaves too narrow columns for %2; the narrowest that works is %3 mm</source>
        <translation>Ein Stab von %1 mm Breite lässt zu schmale Spalten für %2; der schmalste, der geht, ist %3 mm breit</translation>
    </message>
    <message>
        <source>A rod %1 mm wide with a unit height of %2 mm has no room for %3; give a font size</source>
        <translation>Ein Stab von %1 mm Breite mit einer Zeilenhöhe von %2 mm hat keinen Platz für %3; gib eine Schriftgröße an</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>%1 mm: measure it to check the scale</source>
        <translation>%1 mm: nachmessen, um den Maßstab zu prüfen</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <comment>the scale&apos;s length, where its sentence does not fit</comment>
        <translation>%1 mm</translation>
    </message>
</context>
<context>
    <name>SheetPdf</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1</source>
        <translation>Dorvelles Rechenstäbe - %1</translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Eine PDF-Seite kann dieses Papier nicht haben</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>Das PDF kann nicht beginnen</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>Das PDF kann keine weitere Seite aufnehmen</translation>
    </message>
    <message>
        <source>The PDF of the sheets could not be completed</source>
        <translation>Das PDF der Bögen konnte nicht fertiggestellt werden</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>A4 (the default), Letter, Legal, A3 or WxHmm, e.g. 300x200mm</source>
        <translation>A4 (die Vorgabe), Letter, Legal, A3 oder BxHmm, z. B. 300x200mm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>dreht das Papier</translation>
    </message>
    <message>
        <source>the margins (default %1)</source>
        <translation>die Ränder (Vorgabe %1)</translation>
    </message>
    <message>
        <source>the width of each strip (default %1)</source>
        <translation>die Breite jedes Streifens (Vorgabe %1)</translation>
    </message>
    <message>
        <source>the height of one unit row (default %1); a rod has 46 rows,
a dividing ruler 45, and must fit the sheet whole</source>
        <translation>die Höhe einer Zeile (Vorgabe %1); ein Stab hat 46 Zeilen,
ein Divisionslineal 45, und er muss ganz auf den Bogen passen</translation>
    </message>
    <message>
        <source>the digits&apos; size, 1 to %3 points; 0 picks it from the unit
height (default %1)</source>
        <translation>die Größe der Ziffern, 1 bis %3 Punkt; 0 wählt sie nach der
Zeilenhöhe (Vorgabe %1)</translation>
    </message>
    <message>
        <source>N complete sets, %2 to %3 (default %1)</source>
        <translation>N vollständige Sätze, %2 bis %3 (Vorgabe %1)</translation>
    </message>
    <message>
        <source>instead of --sets: for each digit as many rods as the most it
appears in one of the numbers, and one index rod (for the
dividing set its divisor and remainder rulers)</source>
        <translation>statt --sets: für jede Ziffer so viele Stäbe, wie sie höchstens in
einer der Zahlen vorkommt, und ein Indexstab (beim Divisionssatz
sein Divisor- und sein Restlineal)</translation>
    </message>
    <message>
        <source>one more copy of every rod</source>
        <translation>eine weitere Kopie jedes Stabs</translation>
    </message>
    <message>
        <source>multiplying (the default), dividing or both</source>
        <translation>multiplying (die Vorgabe), dividing oder both</translation>
    </message>
    <message>
        <source>with --sets: each set starts on a sheet of its own</source>
        <translation>mit --sets: jeder Satz beginnt auf einem eigenen Bogen</translation>
    </message>
    <message>
        <source>the space between strips (default %1); 0: the strips abut
and neighbours share one cut, spaced by the kerf</source>
        <translation>der Abstand zwischen den Streifen (Vorgabe %1); 0: die Streifen
stoßen aneinander und Nachbarn teilen einen Schnitt, im Abstand der
Schnittbreite</translation>
    </message>
    <message>
        <source>thin lines round every strip instead of marks at its corners</source>
        <translation>dünne Linien um jeden Streifen statt Marken an seinen Ecken</translation>
    </message>
    <message>
        <source>the cut outlines&apos; colour in an SVG (default %1)</source>
        <translation>die Farbe der Schnittumrisse in einem SVG (Vorgabe %1)</translation>
    </message>
    <message>
        <source>the laser&apos;s kerf: an SVG&apos;s cut outlines grow by half of it,
so that every strip comes out at its true size (default %1);
less than the gutter</source>
        <translation>die Schnittbreite des Lasers: die Schnittumrisse eines SVG wachsen
um die Hälfte davon, damit jeder Streifen in wahrer Größe
herauskommt (Vorgabe %1); kleiner als der Abstand</translation>
    </message>
    <message>
        <source>in an SVG, digits, triangles and wedges as filled areas to
engrave (fill, the default) or as outlines to score (lines)</source>
        <translation>in einem SVG Ziffern, Dreiecke und Keile als gefüllte Flächen zum
Gravieren (fill, die Vorgabe) oder als Umrisse zum Ritzen (lines)</translation>
    </message>
    <message>
        <source>The %1 must be from %2 to %3 mm, not %4</source>
        <translation>%1: erlaubt sind %2 bis %3 mm, nicht %4</translation>
    </message>
    <message>
        <source>The paper must be %1 or WIDTHxHEIGHTmm, not &quot;%2&quot;</source>
        <translation>Das Papier muss %1 oder BREITExHÖHEmm sein, nicht „%2“</translation>
    </message>
    <message>
        <source>paper&apos;s width</source>
        <translation>Papierbreite</translation>
    </message>
    <message>
        <source>paper&apos;s height</source>
        <translation>Papierhöhe</translation>
    </message>
    <message>
        <source>The cut colour must be #RRGGBB, not &quot;%1&quot;</source>
        <translation>Die Schnittfarbe muss #RRGGBB sein, nicht „%1“</translation>
    </message>
    <message>
        <source>The engraving must be fill or lines, not &apos;%1&apos;</source>
        <translation>Die Gravur muss fill oder lines sein, nicht „%1“</translation>
    </message>
    <message>
        <source>Give at least one number</source>
        <translation>Gib mindestens eine Zahl an</translation>
    </message>
    <message>
        <source>Give at most %1 numbers, not %2</source>
        <translation>Gib höchstens %1 Zahlen an, nicht %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of the digits 0 to 9</source>
        <translation>„%1“ ist keine Zahl aus den Ziffern 0 bis 9</translation>
    </message>
    <message>
        <source>A number has at most %1 digits, not %2</source>
        <translation>Eine Zahl hat höchstens %1 Ziffern, nicht %2</translation>
    </message>
    <message>
        <source>The number of sets must be from %1 to %2, not %3</source>
        <translation>Die Anzahl der Sätze muss zwischen %1 und %2 liegen, nicht %3</translation>
    </message>
    <message>
        <source>rod width</source>
        <translation>Stabbreite</translation>
    </message>
    <message>
        <source>unit height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>The font size must be from %1 (automatic) to %2 points, not %3</source>
        <translation>Die Schriftgröße muss zwischen %1 (automatisch) und %2 Punkt liegen, nicht %3</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>kerf</source>
        <translation>Schnittbreite</translation>
    </message>
</context>
<context>
    <name>SheetSvg</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1, %2</source>
        <translation>Dorvelles Rechenstäbe - %1, %2</translation>
    </message>
    <message>
        <source>Made by Dorvelle&apos;s Multiplying Rods for a laser cutter: %1; rod width %2 mm; unit height %3 mm; kerf %4 mm; cut colour %5; engraving %6; sheet %7 of %8; paper %9 (%10 x %11 mm)</source>
        <translation>Mit Dorvelles Rechenstäben für einen Laserschneider gemacht: %1; Stabbreite %2 mm; Zeilenhöhe %3 mm; Schnittbreite %4 mm; Schnittfarbe %5; Gravur %6; Bogen %7 von %8; Papier %9 (%10 x %11 mm)</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>gefüllt</translation>
    </message>
    <message>
        <source>as lines only</source>
        <translation>nur als Linien</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 quer</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened for the window (--export needs none)</source>
        <translation>für das Fenster konnte keine Anzeige geöffnet werden (--export braucht keine)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>TArguments</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--language must be a language code such as de or pt_BR, not &apos;%1&apos;</source>
        <translation>--language muss ein Sprachcode wie de oder pt_BR sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--set must be multiplying, dividing or both, not &apos;%1&apos;</source>
        <translation>--set muss multiplying, dividing oder both sein, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 gilt nicht für %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 und %2 können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>%1 needs %2; see --help</source>
        <translation>%1 braucht %2; siehe --help</translation>
    </message>
    <message>
        <source>%1 needs a command; see --help</source>
        <translation>%1 braucht einen Befehl; siehe --help</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the commands an option needs</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the commands an option needs</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 %2, not a regular file; it is left as it is</source>
        <translation>%1 %2, keine reguläre Datei; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it leads to</source>
        <translation>sie führt zu</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder where only a file&apos;s owner may replace it; it is left as it is</source>
        <translation>sie gehört einem anderen Benutzer in einem Ordner, in dem nur der Besitzer einer Datei sie ersetzen darf; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it is marked as a file that cannot be changed (immutable or append-only); it is left as it is</source>
        <translation>sie ist als unveränderlich markiert (immutable oder append-only); sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it changed while it was being written</source>
        <translation>sie hat sich geändert, während sie geschrieben wurde</translation>
    </message>
    <message>
        <source>it is</source>
        <translation>es ist</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“</translation>
    </message>
    <message>
        <source>No font with the digits 0 to 9 is installed, so the rods cannot be written; install one (such as Liberation Sans) and try again</source>
        <translation>Keine Schrift mit den Ziffern 0 bis 9 ist installiert, daher können die Stäbe nicht geschrieben werden; installiere eine (etwa Liberation Sans) und versuche es erneut</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>--export %1: the file name must end in .png, .svg or .pdf</source>
        <translation>--export %1: der Dateiname muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>--%1 does not apply to a PDF: the printed page takes its measures from the page</source>
        <translation>--%1 gilt nicht für ein PDF: die gedruckte Seite nimmt ihre Maße von der Seite</translation>
    </message>
    <message>
        <source>--%1 applies only to a PDF</source>
        <translation>--%1 gilt nur für ein PDF</translation>
    </message>
    <message>
        <source>--set both applies only to --sheets: an export holds one set</source>
        <translation>--set both gilt nur für --sheets: ein Export enthält einen Satz</translation>
    </message>
    <message>
        <source>--%1 does not apply to the dividing set: it is always drawn whole</source>
        <translation>--%1 gilt nicht für den Divisionssatz: er wird immer vollständig gezeichnet</translation>
    </message>
    <message>
        <source>%1 writes a PNG or an SVG, not a PDF</source>
        <translation>%1 schreibt ein PNG oder SVG, kein PDF</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>TDivideDialog</name>
    <message>
        <source>Divide a number</source>
        <translation>Eine Zahl teilen</translation>
    </message>
    <message>
        <source>&amp;Divisor:</source>
        <translation>&amp;Divisor:</translation>
    </message>
    <message>
        <source>division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Divisor</translation>
    </message>
</context>
<context>
    <name>TFileSet</name>
    <message>
        <source>%1 was written, the other files are left as they were</source>
        <translation>%1 wurde geschrieben, die anderen Dateien bleiben, wie sie waren</translation>
    </message>
    <message>
        <source>%1 and %2 were written, the other files are left as they were</source>
        <translation>%1 und %2 wurden geschrieben, die anderen Dateien bleiben, wie sie waren</translation>
    </message>
    <message>
        <source>%1 to %2 were written, the other files are left as they were</source>
        <translation>%1 bis %2 wurden geschrieben, die anderen Dateien bleiben, wie sie waren</translation>
    </message>
    <message>
        <source>Cannot remove %1: it changed while the new files were being written</source>
        <translation>%1 kann nicht entfernt werden: es hat sich geändert, während die neuen Dateien geschrieben wurden</translation>
    </message>
    <message>
        <source>Every new file is written, but %1 cannot be removed: %2</source>
        <translation>Alle neuen Dateien sind geschrieben, aber %1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it leads to the same file as %2</source>
        <translation>%1 kann nicht geschrieben werden: der Name führt zur selben Datei wie %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Full set of rods</source>
        <translation>Vollständiger Satz Stäbe</translation>
    </message>
    <message>
        <source>Box %1 of every rod</source>
        <translation>Feld %1 jedes Stabs</translation>
    </message>
    <message>
        <source>Every box of rod %1</source>
        <translation>Jedes Feld von Stab %1</translation>
    </message>
    <message>
        <source>Box %1 of rod %2</source>
        <translation>Feld %1 von Stab %2</translation>
    </message>
    <message>
        <source>%1, rod width %2, unit height %3</source>
        <translation>%1, Stabbreite %2, Zeilenhöhe %3</translation>
    </message>
    <message>
        <source>To use Dorvelle&apos;s Rods to multiply, print a set of rods on havy paper and cut them into </source>
        <translation>Um mit Dorvelles Stäben zu multiplizieren, drucke einen Satz Stäbe auf festes Papier und schneide ihn in </translation>
    </message>
    <message>
        <source>separate strips. </source>
        <translation>einzelne Streifen. </translation>
    </message>
    <message>
        <source>Here&apos;s an example of how to multiply 8563 by 4.  First, arrange the Index, 8,5,6 and 3 </source>
        <translation>Hier ein Beispiel, wie man 8563 mit 4 multipliziert. Lege zuerst den Indexstab und die Stäbe 8, 5, 6 und 3 </translation>
    </message>
    <message>
        <source>rods from left to right. </source>
        <translation>von links nach rechts nebeneinander. </translation>
    </message>
    <message>
        <source>Now, starting at the right-most rod, the &quot;3&quot; rod,  move down to the &quot;4&apos; row </source>
        <translation>Beginne nun beim Stab ganz rechts, dem Stab „3“, und gehe hinunter bis zur Zeile „4“ </translation>
    </message>
    <message>
        <source>(indicated by the index rod).  The topmost number at this intersection point is &quot;2&quot; </source>
        <translation>(vom Indexstab angezeigt). Die obere Zahl an dieser Stelle ist „2“ </translation>
    </message>
    <message>
        <source>and is the rightmost number in the answer.  Now starting with this position, simply </source>
        <translation>und ist die Ziffer ganz rechts im Ergebnis. Folge nun von dieser Stelle aus einfach </translation>
    </message>
    <message>
        <source>follow the &quot;arrows&quot; to the left to produce the answer,  34252.</source>
        <translation>den „Pfeilen“ nach links, und du erhältst das Ergebnis 34252.</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Bild speichern unter...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Druckvorschau...</translation>
    </message>
    <message>
        <source>Multiply a number...</source>
        <translation>Eine Zahl multiplizieren...</translation>
    </message>
    <message>
        <source>Draw division set</source>
        <translation>Divisionssatz zeichnen</translation>
    </message>
    <message>
        <source>Print division set...</source>
        <translation>Divisionssatz drucken...</translation>
    </message>
    <message>
        <source>Divide a number...</source>
        <translation>Eine Zahl teilen...</translation>
    </message>
    <message>
        <source>Make a set...</source>
        <translation>Einen Satz herstellen...</translation>
    </message>
    <message>
        <source>How to use the rods</source>
        <translation>So benutzt man die Stäbe</translation>
    </message>
    <message>
        <source>How to read the sample</source>
        <translation>So liest man das Beispiel</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Total rod size is %1 X %2</source>
        <translation>Gesamtgröße eines Stabs: %1 x %2</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press &quot;Draw it&quot; first</source>
        <translation>Es gibt noch kein Bild zum Speichern: drücke zuerst „Zeichnen“</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF page with a full set (*.pdf)</source>
        <translation>PDF-Seite mit einem vollständigen Satz (*.pdf)</translation>
    </message>
    <message>
        <source>Full dividing set, rod width %1, unit height %2</source>
        <translation>Vollständiger Divisionssatz, Stabbreite %1, Zeilenhöhe %2</translation>
    </message>
    <message>
        <source>Usage sample: %1 x %2 = %3, rod width %4, unit height %5</source>
        <translation>Beispiel: %1 · %2 = %3, Stabbreite %4, Zeilenhöhe %5</translation>
    </message>
    <message>
        <source>Practise...</source>
        <translation>Üben...</translation>
    </message>
</context>
<context>
    <name>TForm1Description</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods</source>
        <translation>Dorvelles Rechenstäbe</translation>
    </message>
    <message>
        <source>Font size (0=Auto)</source>
        <translation>Schriftgröße (0=Auto)</translation>
    </message>
    <message>
        <source>Rod Size (pixels)</source>
        <translation>Stabgröße (Pixel)</translation>
    </message>
    <message>
        <source>Rod Width</source>
        <translation>Stabbreite</translation>
    </message>
    <message>
        <source>Unit Box Height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Draw it</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Print full rod set</source>
        <translation>Ganzen Satz drucken</translation>
    </message>
    <message>
        <source>Background Info</source>
        <translation>Zur Geschichte</translation>
    </message>
    <message>
        <source>Usage sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Digit (which rod)</source>
        <translation>Ziffer (welcher Stab)</translation>
    </message>
    <message>
        <source>Single  rod for #</source>
        <translation>Einzelner Stab für #</translation>
    </message>
    <message>
        <source>All rods (0-9)</source>
        <translation>Alle Stäbe (0-9)</translation>
    </message>
    <message>
        <source>Index (vertical position)</source>
        <translation>Index (senkrechte Position)</translation>
    </message>
    <message>
        <source>Single box for #</source>
        <translation>Einzelnes Feld für #</translation>
    </message>
    <message>
        <source>All boxes (1-9)</source>
        <translation>Alle Felder (1-9)</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>History of the rods</source>
        <translation>Geschichte der Stäbe</translation>
    </message>
    <message>
        <source>Rods for multiplication, for division and even for the extraction of square roots</source>
        <translation>Stäbe zum Multiplizieren, zum Dividieren und sogar zum Ziehen von Quadratwurzeln</translation>
    </message>
    <message>
        <source>were described in a book published in 1617 by the inventor of logarithms, one of</source>
        <translation>wurden 1617 in einem Buch des Erfinders der Logarithmen beschrieben, eines von</translation>
    </message>
    <message>
        <source>several devices he made to take the labour out of multiplying and dividing. The</source>
        <translation>mehreren Geräten, die er baute, um das Multiplizieren und Dividieren zu erleichtern. Die</translation>
    </message>
    <message>
        <source>rods stayed in use for a long time afterwards, and became a favourite way of</source>
        <translation>Stäbe blieben lange danach in Gebrauch und wurden ein beliebtes Mittel, um</translation>
    </message>
    <message>
        <source>showing school pupils how multiplication works.</source>
        <translation>Schülerinnen und Schülern zu zeigen, wie das Multiplizieren funktioniert.</translation>
    </message>
    <message>
        <source>At the end of the 1800s two Frenchmen, a civil engineer and a mathematician,</source>
        <translation>Ende des 19. Jahrhunderts verbesserten zwei Franzosen, ein Bauingenieur und ein Mathematiker,</translation>
    </message>
    <message>
        <source>improved on those rods. Their set of rulers allows both multiplication and</source>
        <translation>diese Stäbe. Mit ihrem Satz Lineale kann man sowohl multiplizieren als auch</translation>
    </message>
    <message>
        <source>division without adding up the digits in the parallelograms of the older rods:</source>
        <translation>dividieren, ohne die Ziffern in den Parallelogrammen der älteren Stäbe zu addieren:</translation>
    </message>
    <message>
        <source>the answer is read straight off the rulers, one digit per rod.</source>
        <translation>das Ergebnis wird direkt von den Linealen abgelesen, eine Ziffer pro Stab.</translation>
    </message>
    <message>
        <source>The current implementation handles only multiplication.</source>
        <translation>Die jetzige Umsetzung kann nur multiplizieren.</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>HINTERGRUND</translation>
    </message>
</context>
<context>
    <name>TInfoFormDescription</name>
    <message>
        <source>Dorvelle&apos;s Rods</source>
        <translation>Dorvelles Stäbe</translation>
    </message>
</context>
<context>
    <name>TLessonView</name>
    <message>
        <source>Lesson</source>
        <translation>Unterricht</translation>
    </message>
</context>
<context>
    <name>TMultiplyDialog</name>
    <message>
        <source>Multiply a number</source>
        <translation>Eine Zahl multiplizieren</translation>
    </message>
    <message>
        <source>&amp;Multiplier:</source>
        <translation>&amp;Multiplikator:</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>Multiplikator</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>the %1, digit %2 from the right</source>
        <translation>die %1, die %2. Ziffer von rechts</translation>
    </message>
    <message>
        <source>one digit missing on the left</source>
        <translation>links fehlt eine Ziffer</translation>
    </message>
    <message>
        <source>%1 digits missing on the left</source>
        <translation>links fehlen %1 Ziffern</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Show the r&amp;ods</source>
        <translation>S&amp;täbe zeigen</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>A new series of problems from this seed</source>
        <translation>Eine neue Reihe von Aufgaben aus diesem Startwert</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>Neuer Start&amp;wert</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <source>&amp;Remainder:</source>
        <translation>R&amp;est:</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Prü&amp;fen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Zwischenstand</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Ablesung</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>Ne&amp;xt problem</source>
        <translation>Nächste &amp;Aufgabe</translation>
    </message>
    <message>
        <source>M&amp;ake a worksheet...</source>
        <translation>Arbeits&amp;blatt erstellen...</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>A&amp;rt:</translation>
    </message>
    <message>
        <source>Digits of the &amp;number:</source>
        <translation>Ziffern der &amp;Zahl:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>Digits of the &amp;divisor:</source>
        <translation>Ziffern des &amp;Divisors:</translation>
    </message>
    <message>
        <source>Digits of the &amp;multiplier:</source>
        <translation>Ziffern des &amp;Multiplikators:</translation>
    </message>
    <message>
        <source>&amp;Quotient:</source>
        <translation>&amp;Quotient:</translation>
    </message>
    <message>
        <source>&amp;Product:</source>
        <translation>&amp;Produkt:</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>No problems: %1 %2.</source>
        <translation>Keine Aufgaben: %1 %2.</translation>
    </message>
    <message>
        <source>Problem %1: %2 =</source>
        <translation>Aufgabe %1: %2 =</translation>
    </message>
    <message>
        <source>The rods for %1</source>
        <translation>Die Stäbe für %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Stimmt!</translation>
    </message>
    <message>
        <source>Good reading!</source>
        <translation>Gut abgelesen!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Ausgezeichnet!</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <translation>Richtig: %1 von %2</translation>
    </message>
    <message>
        <source> remainder </source>
        <translation> Rest </translation>
    </message>
    <message>
        <source>the remainder %1</source>
        <translation>der Rest %1</translation>
    </message>
    <message>
        <source>Your answer, wrong: %1</source>
        <translation>Deine Antwort, falsch: %1</translation>
    </message>
    <message>
        <source>Not yet: %1. The reading from the first wrong digit is below; step through it, then try again or go on.</source>
        <translation>Noch nicht: %1. Unten steht die Ablesung ab der ersten falschen Ziffer; geh sie Schritt für Schritt durch, dann versuche es noch einmal oder mach weiter.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>The whole reading: %1</source>
        <translation>Die ganze Ablesung: %1</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
</context>
<context>
    <name>TSheetArguments</name>
    <message>
        <source>--%1 must be millimetres like 5.5 (at most two places after the point), not &apos;%2&apos;</source>
        <translation>--%1 muss in Millimetern angegeben sein wie 5.5 oder 5,5 (höchstens zwei Nachkommastellen), nicht „%2“</translation>
    </message>
    <message>
        <source>--%1 must be a whole number, not &apos;%2&apos;</source>
        <translation>--%1 muss eine ganze Zahl sein, nicht „%2“</translation>
    </message>
    <message>
        <source>Sheets are written with --sheets FILE; see --help</source>
        <translation>Bögen werden mit --sheets DATEI geschrieben; siehe --help</translation>
    </message>
    <message>
        <source>--%1 %2: the file name must end in .pdf or .svg</source>
        <translation>--%1 %2: der Dateiname muss auf .pdf oder .svg enden</translation>
    </message>
    <message>
        <source>--%1 applies only to an SVG: a PDF has no cut outlines</source>
        <translation>--%1 gilt nur für ein SVG: ein PDF hat keine Schnittumrisse</translation>
    </message>
    <message>
        <source>%1 is not given and its default, %2, does not fit: %3</source>
        <translation>%1 ist nicht angegeben, und seine Vorgabe, %2, passt nicht: %3</translation>
    </message>
</context>
<context>
    <name>TSheetFiles</name>
    <message>
        <source>%1 has the name of a sheet but was not written by this program; it is left as it is</source>
        <translation>%1 trägt den Namen eines Bogens, wurde aber nicht von diesem Programm geschrieben; die Datei bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1 have the names of sheets but were not written by this program; they are left as they are</source>
        <translation>%1 tragen die Namen von Bögen, wurden aber nicht von diesem Programm geschrieben; sie bleiben, wie sie sind</translation>
    </message>
</context>
<context>
    <name>TSheetLayout</name>
    <message>
        <source>Multiplying set</source>
        <translation>Multiplikationssatz</translation>
    </message>
    <message>
        <source>Dividing set</source>
        <translation>Divisionssatz</translation>
    </message>
    <message>
        <source>Multiplying and dividing sets</source>
        <translation>Multiplikations- und Divisionssätze</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>, one extra copy</source>
        <translation>, eine zusätzliche Kopie</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Rod %1</source>
        <translation>Stab %1</translation>
    </message>
    <message>
        <source>Divisor ruler</source>
        <translation>Divisorlineal</translation>
    </message>
    <message>
        <source>Ruler %1</source>
        <translation>Lineal %1</translation>
    </message>
    <message>
        <source>Remainder ruler</source>
        <translation>Restlineal</translation>
    </message>
    <message>
        <source>Margins of %1 mm leave too little of a %2 x %3 mm sheet</source>
        <translation>Ränder von %1 mm lassen von einem Bogen von %2 x %3 mm zu wenig übrig</translation>
    </message>
    <message>
        <source>Cut marks need a gutter of at least %1 mm; choose a wider gutter, cut lines or a gutter of 0 to share the cuts</source>
        <translation>Schnittmarken brauchen einen Abstand von mindestens %1 mm; wähle einen größeren Abstand, Schnittlinien oder einen Abstand von 0, damit die Schnitte geteilt werden</translation>
    </message>
    <message>
        <source>Cut lines need a gutter of at least %1 mm, or a gutter of 0 to share the cuts</source>
        <translation>Schnittlinien brauchen einen Abstand von mindestens %1 mm oder einen Abstand von 0, damit die Schnitte geteilt werden</translation>
    </message>
    <message>
        <source>A kerf of %1 mm makes the cut outlines of neighbouring strips touch across a gutter of %2 mm; the largest kerf that fits is %3 mm, or a gutter of 0 shares the cuts</source>
        <translation>Eine Schnittbreite von %1 mm lässt die Schnittumrisse benachbarter Streifen über einen Abstand von %2 mm zusammenstoßen; die größte passende Schnittbreite ist %3 mm, oder ein Abstand von 0 teilt die Schnitte</translation>
    </message>
    <message>
        <source>A kerf of %1 mm grows the cut outlines out of the printable area; the largest kerf that fits is %2 mm</source>
        <translation>Eine Schnittbreite von %1 mm lässt die Schnittumrisse aus dem Druckbereich wachsen; die größte passende Schnittbreite ist %2 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide does not fit the %2 mm across the sheet; the widest that fits is %3 mm</source>
        <translation>Ein Stab von %1 mm Breite passt nicht in die %2 mm quer über den Bogen; der breiteste passende ist %3 mm</translation>
    </message>
    <message>
        <source>A rod of %1 rows %2 mm high does not fit the %3 mm the sheet leaves; the largest unit height that fits is %4 mm</source>
        <translation>Ein Stab aus %1 Zeilen von %2 mm Höhe passt nicht in die %3 mm, die der Bogen lässt; die größte passende Zeilenhöhe ist %4 mm</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Bogen %1 von %2</translation>
    </message>
    <message>
        <source>Print at 100% (actual size)</source>
        <translation>Mit 100 % drucken (tatsächliche Größe)</translation>
    </message>
    <message>
        <source>The calibration piece, an index rod and a %1 mm square, does not fit the sheet</source>
        <translation>Das Probestück, ein Indexstab und ein Quadrat von %1 mm, passt nicht auf den Bogen</translation>
    </message>
    <message>
        <source>No rod fits the %1 mm the sheet leaves: a rod of %2 rows needs %3 mm at the smallest unit height, %4 mm</source>
        <translation>Kein Stab passt in die %1 mm, die der Bogen lässt: ein Stab aus %2 Zeilen braucht bei der kleinsten Zeilenhöhe, %4 mm, schon %3 mm</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Satz %1</translation>
    </message>
    <message>
        <source>Calibration piece</source>
        <translation>Probestück</translation>
    </message>
    <message>
        <source>Square %1 x %1 mm</source>
        <translation>Quadrat %1 x %1 mm</translation>
    </message>
    <message>
        <source>Rod width %1 mm</source>
        <translation>Stabbreite %1 mm</translation>
    </message>
    <message>
        <source>Unit height %1 mm</source>
        <translation>Zeilenhöhe %1 mm</translation>
    </message>
    <message>
        <source>Kerf %1 mm</source>
        <translation>Schnittbreite %1 mm</translation>
    </message>
    <message>
        <source>Gutter %1 mm</source>
        <translation>Abstand %1 mm</translation>
    </message>
    <message>
        <source>Cut colour %1</source>
        <translation>Schnittfarbe %1</translation>
    </message>
    <message>
        <source>%1, 1 copy</source>
        <translation>%1, 1 Kopie</translation>
    </message>
    <message>
        <source>%1, %2 copies</source>
        <translation>%1, %2 Kopien</translation>
    </message>
</context>
<context>
    <name>TSheetsDialog</name>
    <message>
        <source>Make a set</source>
        <translation>Einen Satz herstellen</translation>
    </message>
    <message>
        <source>Multiplying</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Dividing</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Complete s&amp;ets</source>
        <translation>Vollständige S&amp;ätze</translation>
    </message>
    <message>
        <source>Rods for these &amp;numbers</source>
        <translation>Stäbe für diese &amp;Zahlen</translation>
    </message>
    <message>
        <source>C&amp;ontents:</source>
        <translation>I&amp;nhalt:</translation>
    </message>
    <message>
        <source>One e&amp;xtra copy of every rod</source>
        <translation>Eine zusätzliche &amp;Kopie jedes Stabs</translation>
    </message>
    <message>
        <source>Each set on a sheet of &amp;its own</source>
        <translation>Jeder Satz auf einem &amp;eigenen Bogen</translation>
    </message>
    <message>
        <source>Rod &amp;width (mm):</source>
        <translation>Stab&amp;breite (mm):</translation>
    </message>
    <message>
        <source>&amp;Unit height (mm):</source>
        <translation>Zeilen&amp;höhe (mm):</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>&amp;Font size (points):</source>
        <translation>S&amp;chriftgröße (Punkt):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>Custom paper width (mm)</source>
        <translation>Eigene Papierbreite (mm)</translation>
    </message>
    <message>
        <source>Custom paper height (mm)</source>
        <translation>Eigene Papierhöhe (mm)</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>Pap&amp;ier:</translation>
    </message>
    <message>
        <source>&amp;Margins (mm):</source>
        <translation>&amp;Ränder (mm):</translation>
    </message>
    <message>
        <source>&amp;Gutter (mm):</source>
        <translation>&amp;Abstand (mm):</translation>
    </message>
    <message>
        <source>T&amp;hin cut lines instead of cut marks</source>
        <translation>Dünne Schnitt&amp;linien statt Schnittmarken</translation>
    </message>
    <message>
        <source>&amp;Cut colour (SVG):</source>
        <translation>Schnitt&amp;farbe (SVG):</translation>
    </message>
    <message>
        <source>&amp;Kerf (mm, SVG):</source>
        <translation>Schnit&amp;tbreite (mm, SVG):</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Digits, triangles and wedges as filled areas to engrave, or as outlines to score: the whole sheet as vector work</source>
        <translation>Ziffern, Dreiecke und Keile als gefüllte Flächen zum Gravieren oder als Umrisse zum Ritzen: der ganze Bogen als Vektorarbeit</translation>
    </message>
    <message>
        <source>Engra&amp;ving (SVG):</source>
        <translation>&amp;Gravur (SVG):</translation>
    </message>
    <message>
        <source>Preview of the sheets</source>
        <translation>Vorschau der Bögen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>Save &amp;SVG...</source>
        <translation>S&amp;VG speichern...</translation>
    </message>
    <message>
        <source>Cali&amp;bration piece...</source>
        <translation>&amp;Probestück...</translation>
    </message>
    <message>
        <source>A 50 mm square with the settings written in it and one index rod, to check the scale and the kerf first</source>
        <translation>Ein 50-mm-Quadrat mit den hineingeschriebenen Einstellungen und ein Indexstab, um zuerst Maßstab und Schnittbreite zu prüfen</translation>
    </message>
    <message>
        <source>Use %1 mm</source>
        <translation>%1 mm verwenden</translation>
    </message>
    <message>
        <source>No sheets: a value is refused above.</source>
        <translation>Keine Bögen: ein Wert oben wird abgelehnt.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Save SVG</source>
        <translation>SVG speichern</translation>
    </message>
    <message>
        <source>SVG for laser cutters (*.svg)</source>
        <translation>SVG für Laserschneider (*.svg)</translation>
    </message>
    <message>
        <source>Save the calibration piece</source>
        <translation>Probestück speichern</translation>
    </message>
    <message>
        <source>Se&amp;t:</source>
        <translation>&amp;Satz:</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>x</source>
        <comment>between the paper&apos;s width and height</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 Bogen</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 Bögen</translation>
    </message>
</context>
<context>
    <name>TStepBar</name>
    <message>
        <source>First</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>The first step (Home)</source>
        <translation>Der erste Schritt (Pos1)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The step before (Left, Backspace, Page Up)</source>
        <translation>Der Schritt davor (Links, Rücktaste, Bild auf)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The next step (Right, Space, Page Down)</source>
        <translation>Der nächste Schritt (Rechts, Leertaste, Bild ab)</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>The last step (End)</source>
        <translation>Der letzte Schritt (Ende)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles zeigen</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>Das ganze Bild</translation>
    </message>
</context>
<context>
    <name>TWorkedExampleWindow</name>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorführen</translation>
    </message>
    <message>
        <source>The lesson, full screen (F5); Escape returns</source>
        <translation>Der Unterricht im Vollbild (F5); Escape kehrt zurück</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Zahl:</translation>
    </message>
    <message>
        <source>Rod &amp;width:</source>
        <translation>S&amp;tabbreite:</translation>
    </message>
    <message>
        <source>Unit &amp;height:</source>
        <translation>Zeilen&amp;höhe:</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Bild speichern unter...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Weitere Menüs</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>, step %1 of %2: %3</source>
        <translation>, Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>The whole %1: %2. Next or the Right key steps through it.</source>
        <translation>Die ganze %1: %2. „Weiter“ oder die Pfeiltaste nach rechts geht Schritt für Schritt hindurch.</translation>
    </message>
    <message>
        <source>There is no picture yet: type a number and a %1 and press &quot;Draw&quot;</source>
        <translation>Es gibt noch kein Bild: gib eine Zahl und einen %1 ein und drücke „Zeichnen“</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
</context>
<context>
    <name>TWorksheetArguments</name>
    <message>
        <source>--worksheet %1: the file name must end in .pdf</source>
        <translation>--worksheet %1: der Dateiname muss auf .pdf enden</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Make a worksheet</source>
        <translation>Arbeitsblatt erstellen</translation>
    </message>
    <message>
        <source>On pages after the problems</source>
        <translation>Auf Seiten nach den Aufgaben</translation>
    </message>
    <message>
        <source>In a separate file, NAME-key.pdf</source>
        <translation>In einer eigenen Datei, NAME-key.pdf</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Lösungen:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>The worksheet cannot be made: %1 %2</source>
        <translation>Das Arbeitsblatt kann nicht erstellt werden: %1 %2</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>WorkedMeasures</name>
    <message>
        <source>The rod width must be from %1 to %2.</source>
        <translation>Die Stabbreite muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The unit height must be from %1 to %2.</source>
        <translation>Die Zeilenhöhe muss zwischen %1 und %2 liegen.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1%2</source>
        <translation>Dorvelles Rechenstäbe - %1%2</translation>
    </message>
    <message>
        <source>is too small for a problem of these sizes: one needs %1 x %2 mm within margins of %3 mm</source>
        <translation>ist zu klein für eine Aufgabe dieser Größen: eine braucht %1 x %2 mm innerhalb von Rändern von %3 mm</translation>
    </message>
    <message>
        <source>Multiplication with the rods</source>
        <translation>Multiplizieren mit den Stäben</translation>
    </message>
    <message>
        <source>Division with the rods</source>
        <translation>Dividieren mit den Stäben</translation>
    </message>
    <message>
        <source>Answer key: multiplication with the rods</source>
        <translation>Lösungen: Multiplizieren mit den Stäben</translation>
    </message>
    <message>
        <source>Answer key: division with the rods</source>
        <translation>Lösungen: Dividieren mit den Stäben</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>%1 - page %2 of %3</source>
        <translation>%1 - Seite %2 von %3</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>The worksheet has no such document</source>
        <translation>Das Arbeitsblatt hat kein solches Dokument</translation>
    </message>
    <message>
        <source>Answer key: </source>
        <translation>Lösungen: </translation>
    </message>
    <message>
        <source>Worksheet: </source>
        <translation>Arbeitsblatt: </translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Eine PDF-Seite kann dieses Papier nicht haben</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>Das PDF kann nicht beginnen</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>Das PDF kann keine weitere Seite aufnehmen</translation>
    </message>
    <message>
        <source>The PDF of the worksheet could not be completed</source>
        <translation>Das PDF des Arbeitsblatts konnte nicht fertiggestellt werden</translation>
    </message>
</context>
<context>
    <name>WorksheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
