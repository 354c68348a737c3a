<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Type the %1 and press Enter.</source>
        <translation>Typ %1 en druk op Enter.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: alleen de cijfers 0 tot en met 9 mogen; %2 is geen cijfer.</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>het quotiënt</translation>
    </message>
    <message>
        <source>product</source>
        <translation>het product</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>de rest</translation>
    </message>
    <message>
        <source>the %1 has %2 digits, not %3</source>
        <translation>%1 heeft %2 cijfers, niet %3</translation>
    </message>
    <message>
        <source>one digit of the %1 is wrong</source>
        <translation>één cijfer van %1 is fout</translation>
    </message>
    <message>
        <source>%1 digits of the %2 are wrong</source>
        <translation>%1 cijfers van %2 zijn fout</translation>
    </message>
    <message>
        <source>a remainder must be less than the divisor %1</source>
        <translation>een rest moet kleiner zijn dan de deler %1</translation>
    </message>
    <message>
        <source>the remainder is wrong</source>
        <translation>de rest is fout</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>Cannot create a picture of %1 pixels: a size cannot be negative</source>
        <translation>Een afbeelding van %1 pixels kan niet gemaakt worden: een afmeting kan niet negatief zijn</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes no side longer than %2 pixels</source>
        <translation>Een afbeelding van %1 pixels kan niet gemaakt worden: dit programma maakt geen zijde langer dan %2 pixels</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes pictures of at most %2 pixels</source>
        <translation>Een afbeelding van %1 pixels kan niet gemaakt worden: dit programma maakt afbeeldingen van hoogstens %2 pixels</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: not enough memory</source>
        <translation>Een afbeelding van %1 pixels kan niet gemaakt worden: niet genoeg geheugen</translation>
    </message>
</context>
<context>
    <name>BoxFace</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: %1 x %2 leaves the range of 32-bit numbers</source>
        <translation>Het vakje van het cijfer %1 voor de vermenigvuldiger %2 kan niet getekend worden: %1 × %2 valt buiten het bereik van 32-bits getallen</translation>
    </message>
</context>
<context>
    <name>CheckedInt</name>
    <message>
        <source>Division by zero</source>
        <translation>Deling door nul</translation>
    </message>
    <message>
        <source>These rod measures are too large to draw: a position or size leaves the range of 32-bit numbers</source>
        <translation>Deze maten van de staafjes zijn te groot om te tekenen: een positie of afmeting valt buiten het bereik van 32-bits getallen</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
</context>
<context>
    <name>CupsLibrary</name>
    <message>
        <source>Printer selected is not valid
The print service&apos;s library %1 cannot be loaded: %2</source>
        <translation>De gekozen printer is niet geldig
De bibliotheek %1 van de afdrukdienst kan niet geladen worden: %2</translation>
    </message>
    <message>
        <source>it has no function %1</source>
        <translation>de functie %1 ontbreekt</translation>
    </message>
</context>
<context>
    <name>DigitString</name>
    <message>
        <source>a space</source>
        <translation>een spatie</translation>
    </message>
</context>
<context>
    <name>Division</name>
    <message>
        <source>Type the %1: 1 to %2 digits.</source>
        <translation>%1: typ 1 tot %2 cijfers.</translation>
    </message>
    <message>
        <source>The %1 has a sign %2; type its digits only, as the rulers divide whole numbers without signs.</source>
        <translation>%1: laat het teken %2 weg en typ alleen de cijfers, want de linealen delen gehele getallen zonder teken.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: alleen de cijfers 0 tot en met 9 mogen; %2 is geen cijfer.</translation>
    </message>
    <message>
        <source>The %1 has %2 digits; at most %3 are taken.</source>
        <translation>%1: je typte %2 cijfers; hoogstens %3 worden aangenomen.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 remainder %4</source>
        <translation>%1 : %2 = %3 rest %4</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Getal</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>The divisor is 0; no number can be divided by 0.</source>
        <translation>De deler is 0; je kunt geen getal door 0 delen.</translation>
    </message>
    <message>
        <source>Write the division as NUMBER/DIVISOR, for example 8563/4.</source>
        <translation>Schrijf de deling als GETAL/DELER, bijvoorbeeld 8563/4.</translation>
    </message>
</context>
<context>
    <name>DivisionSteps</name>
    <message>
        <source>ruler %1</source>
        <translation>lineaal %1</translation>
    </message>
    <message>
        <source>Divided by 1, the quotient is the number itself and the remainder 0. </source>
        <translation>Gedeeld door 1 is het quotiënt het getal zelf en de rest 0. </translation>
    </message>
    <message>
        <source>the remainder ruler</source>
        <translation>het restlineaal</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>schrijf %1 op</translation>
    </message>
    <message>
        <source>0 is a leading zero, not written</source>
        <translation>0 is een voorloopnul en wordt niet opgeschreven</translation>
    </message>
    <message>
        <source>%1, box %2, row %3: %4, the mark leads to row %5 of %6</source>
        <translation>%1, vakje %2, rij %3: %4, de markering leidt naar rij %5 van %6</translation>
    </message>
    <message>
        <source>Remainder ruler, box %1, row %2: the remainder is %2. </source>
        <translation>Restlineaal, vakje %1, rij %2: de rest is %2. </translation>
    </message>
    <message>
        <source>Read the rods of %1 in box %2: %2 x %1 = %3</source>
        <translation>Lees de staafjes van %1 af in vakje %2: %2 × %1 = %3</translation>
    </message>
    <message>
        <source>once</source>
        <translation>één keer</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 keer</translation>
    </message>
    <message>
        <source>%1 goes into %2 %3: write %4; %2 - %5 = %6</source>
        <translation>%1 past %3 in %2: schrijf %4 op; %2 - %5 = %6</translation>
    </message>
    <message>
        <source>, bring down %1</source>
        <translation>, haal %1 naar beneden</translation>
    </message>
    <message>
        <source>The last difference is the remainder. </source>
        <translation>Het laatste verschil is de rest. </translation>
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
        <translation>Gebruik: dorvelle [--export BESTAND [OPTIE...]]
         dorvelle --multiply GETALxVERMENIGVULDIGER [--export BESTAND [OPTIE...]]
         dorvelle --divide GETAL/DELER [--export BESTAND [OPTIE...]]
         dorvelle --sheets BESTAND.pdf|BESTAND.svg [OPTIE...]
         dorvelle --worksheet BESTAND.pdf [OPTIE...]</translation>
    </message>
    <message>
        <source>Draws Dorvelle&apos;s multiplying rods. Without arguments, opens the main window.</source>
        <translation>Tekent de rekenstaafjes van Dorvelle. Zonder argumenten opent het het hoofdvenster.</translation>
    </message>
    <message>
        <source>Qt&apos;s own standard arguments, such as a style or the session a session manager
gives, are left to Qt: the window takes them and the other uses ignore them.</source>
        <translation>De standaardargumenten van Qt, zoals een stijl of de sessie die een sessiebeheerder
geeft, worden aan Qt overgelaten: het venster neemt ze en de andere toepassingen negeren ze.</translation>
    </message>
    <message>
        <source>0 when done, 1 when standard output cannot be written, 2 when the arguments are wrong or the file cannot be written.</source>
        <translation>0 als het klaar is, 1 als de standaarduitvoer niet geschreven kan worden, 2 als de argumenten fout zijn of het bestand niet geschreven kan worden.</translation>
    </message>
    <message>
        <source>Exit status: </source>
        <translation>Afsluitstatus: </translation>
    </message>
</context>
<context>
    <name>Multiplication</name>
    <message>
        <source>Type a number to multiply: 1 to %1 digits.</source>
        <translation>Typ een getal om te vermenigvuldigen: 1 tot %1 cijfers.</translation>
    </message>
    <message>
        <source>The number may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>Het getal mag alleen de cijfers 0 tot en met 9 hebben; %1 is geen cijfer.</translation>
    </message>
    <message>
        <source>The number has %1 digits; the rods take at most %2.</source>
        <translation>Het getal heeft %1 cijfers; de staafjes nemen er hoogstens %2.</translation>
    </message>
    <message>
        <source>Type a multiplier: a digit 1 to 9, or several digits.</source>
        <translation>Typ een vermenigvuldiger: een cijfer van 1 tot en met 9, of meer cijfers.</translation>
    </message>
    <message>
        <source>The multiplier may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>De vermenigvuldiger mag alleen de cijfers 0 tot en met 9 hebben; %1 is geen cijfer.</translation>
    </message>
    <message>
        <source>The multiplier has %1 digits; at most %2 are taken.</source>
        <translation>De vermenigvuldiger heeft %1 cijfers; hoogstens %2 worden aangenomen.</translation>
    </message>
    <message>
        <source>The multiplier is 0; it must be 1 or more.</source>
        <translation>De vermenigvuldiger is 0; hij moet 1 of meer zijn.</translation>
    </message>
    <message>
        <source>Write the multiplication as NUMBERxMULTIPLIER, for example 8563x4.</source>
        <translation>Schrijf de vermenigvuldiging als GETALxVERMENIGVULDIGER, bijvoorbeeld 8563x4.</translation>
    </message>
</context>
<context>
    <name>MultiplicationSteps</name>
    <message>
        <source>the index rod</source>
        <translation>het indexstaafje</translation>
    </message>
    <message>
        <source>rod %1</source>
        <translation>staafje %1</translation>
    </message>
    <message>
        <source>Add the partial products: %1 x %2 = %3</source>
        <translation>Tel de deelproducten op: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>the rods have no box for 0; write 0. </source>
        <translation>de staafjes hebben geen vakje voor 0; schrijf 0 op. </translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, rij %2</translation>
    </message>
    <message>
        <source>, carry row %1</source>
        <translation>, onthouden uit rij %1</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>schrijf %1 op</translation>
    </message>
    <message>
        <source>%1 is a leading zero, not written</source>
        <translation>%1 is een voorloopnul en wordt niet opgeschreven</translation>
    </message>
    <message>
        <source>, carry to row %1 of %2</source>
        <translation>, onthoud naar rij %1 van %2</translation>
    </message>
    <message>
        <source>nothing more to write</source>
        <translation>niets meer op te schrijven</translation>
    </message>
    <message>
        <source>Index rod, row %1: carry %2, %3. </source>
        <translation>Indexstaafje, rij %1: onthouden %2, %3. </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>write FILE without opening a window:
  FILE.png  the picture &quot;Draw it&quot; makes, pixel for pixel
  FILE.svg  the same picture as vectors
  FILE.pdf  the page &quot;Print full rod set&quot; prints</source>
        <translation>schrijft BESTAND zonder een venster te openen:
  BESTAND.png  de afbeelding die &apos;Tekenen&apos; maakt, pixel voor pixel
  BESTAND.svg  dezelfde afbeelding als vectoren
  BESTAND.pdf  de pagina die &apos;Volledige set afdrukken&apos; afdrukt</translation>
    </message>
    <message>
        <source>%1 to %2 pixels (default %3)</source>
        <translation>%1 tot %2 pixels (standaard %3)</translation>
    </message>
    <message>
        <source>%1 to %2 points, 0 for the automatic size (default %3);
with --sheets up to %4 points</source>
        <translation>%1 tot %2 punten, 0 voor de automatische grootte (standaard %3);
met --sheets tot %4 punten</translation>
    </message>
    <message>
        <source>all rods, or the rod for the digit TEXT (default all)</source>
        <translation>alle staafjes, of het staafje voor het cijfer TEXT (standaard all)</translation>
    </message>
    <message>
        <source>all boxes, or the box for the index TEXT (default all)</source>
        <translation>alle vakjes, of het vakje voor de index TEXT (standaard all)</translation>
    </message>
    <message>
        <source>A4 (the default), Letter, Legal or A3 with margins of 0.25 in,
or WxH@DPI: a printable area of exactly W x H dots at DPI dots
per inch, without margins; DPI from 1 to %1, what printers
print, and W and H at most %2 inches at DPI</source>
        <translation>A4 (standaard), Letter, Legal of A3 met marges van 0,25 inch,
of BxH@DPI: een afdrukgebied van precies B x H punten bij DPI
punten per inch, zonder marges; DPI van 1 tot %1, wat printers
afdrukken, en B en H hoogstens %2 inch bij DPI</translation>
    </message>
    <message>
        <source>turn the page; with --sheets or --worksheet, the paper</source>
        <translation>draait de pagina; met --sheets of --worksheet het papier</translation>
    </message>
    <message>
        <source>multiplying, the multiplying rods (the default), or
dividing, the dividing rulers, always whole; with --sheets
also both, a set of each</source>
        <translation>multiplying, de vermenigvuldigstaafjes (standaard), of
dividing, de deellinealen, altijd volledig; met --sheets
ook both, van elk een set</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the rods laid out for
NUMBER (1 to 40 digits), the reading path for each digit of
MULTIPLIER marked, and the product written under them; takes
--rod-width (%1 to %2) and --unit-height (%3 to %4);
without --export: prints NUMBER x MULTIPLIER = PRODUCT</source>
        <translation>met --export BESTAND.png of BESTAND.svg: de staafjes gelegd voor
GETAL (1 tot 40 cijfers), de leesweg voor elk cijfer van de
VERMENIGVULDIGER gemarkeerd en het product eronder geschreven;
neemt --rod-width (%1 tot %2) en --unit-height (%3 tot %4);
zonder --export: schrijft GETAL x VERMENIGVULDIGER = PRODUCT</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the dividing rulers laid
out for NUMBER with the path marked, or for a longer DIVISOR
its multiplying rods and the long division; takes the same
--rod-width and --unit-height as --multiply; without --export:
prints NUMBER / DIVISOR = QUOTIENT remainder R, read off the
dividing rulers for a DIVISOR of one digit, by long division
with the multiplying rods for a longer one (each 1 to 40 digits)</source>
        <translation>met --export BESTAND.png of BESTAND.svg: de deellinealen gelegd
voor GETAL met de weg gemarkeerd, of voor een langere DELER zijn
vermenigvuldigstaafjes en de staartdeling; neemt dezelfde
--rod-width en --unit-height als --multiply; zonder --export:
schrijft GETAL : DELER = QUOTIËNT rest R, afgelezen van de
deellinealen bij een DELER van één cijfer, met een staartdeling met
de vermenigvuldigstaafjes bij een langere (elk 1 tot 40 cijfers)</translation>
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
        <translation>een set om uit te knippen, op ware grootte op vellen papier, met
snijtekens, een voettekst en een schaalbalk van 50 mm op elk vel:
  BESTAND.pdf  alle vellen, één per pagina, om op 100 % af te drukken
  BESTAND.svg  voor een lasersnijder: één bestand per vel
               (BESTAND-1.svg, BESTAND-2.svg, ...; één vel houdt
               BESTAND.svg) in drie lagen: &apos;Cut&apos;, de omtrekken van
               de stroken in de snijkleur; &apos;Score&apos;, elke lijn in
               blauw; &apos;Engrave&apos;, de gevulde vlakken in zwart</translation>
    </message>
    <message>
        <source>instead of --sheets: one small piece, a 50 mm square with
the settings written in it and one index rod, at the options&apos;
size and kerf, to check the scale and the kerf before a class
set is cut; takes the options of --sheets but the contents</source>
        <translation>in plaats van --sheets: één klein proefstuk, een vierkant van 50 mm
met de instellingen erin geschreven en één indexstaafje, op de
grootte en snijbreedte van de opties, om de schaal en de
snijbreedte te controleren voordat een klassenset gesneden wordt;
neemt de opties van --sheets behalve de inhoud</translation>
    </message>
    <message>
        <source>problems to work with the rods, for writing by hand: a name
and date line, the problems numbered, and the kind, sizes and
seed in the footer of every page; takes --paper and --landscape
as --sheets does</source>
        <translation>opgaven om met de staafjes te maken, met de hand te schrijven: een
regel voor naam en datum, de opgaven genummerd, en de soort, de
groottes en het startgetal in de voettekst van elke pagina; neemt
--paper en --landscape zoals --sheets</translation>
    </message>
    <message>
        <source>the language of the windows and of every text for this run:
de, es, fr, it, nl or pt_BR, or en for English (default: the
system&apos;s language)</source>
        <translation>de taal van de vensters en van alle teksten voor deze keer:
de, es, fr, it, nl of pt_BR, of en voor Engels (standaard: de
taal van het systeem)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>toont deze tekst</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>toont de versie van het programma</translation>
    </message>
    <message>
        <source>For a PNG or an SVG, the main window&apos;s settings:</source>
        <translation>Voor een PNG of een SVG, de instellingen van het hoofdvenster:</translation>
    </message>
    <message>
        <source>For a PDF, the page:</source>
        <translation>Voor een PDF, de pagina:</translation>
    </message>
    <message>
        <source>For any of the three:</source>
        <translation>Voor elk van de drie:</translation>
    </message>
    <message>
        <source>With --sheets:</source>
        <translation>Met --sheets:</translation>
    </message>
    <message>
        <source>With --worksheet:</source>
        <translation>Met --worksheet:</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>--page must be %1 or WxH@DPI, not &apos;%2&apos;</source>
        <translation>--page moet %1 of BxH@DPI zijn, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--page %1: the resolution must be at least 1 dot per inch</source>
        <translation>--page %1: de resolutie moet minstens 1 punt per inch zijn</translation>
    </message>
    <message>
        <source>--page %1: a printer prints at most %2 dots per inch</source>
        <translation>--page %1: een printer drukt hoogstens %2 punten per inch af</translation>
    </message>
    <message>
        <source>--page %1: a page can be at most %2 inches wide and high</source>
        <translation>--page %1: een pagina kan hoogstens %2 inch breed en hoog zijn</translation>
    </message>
    <message>
        <source>--page %1: the rods need a printable area of at least 78 x 47 dots</source>
        <translation>--page %1: de staafjes hebben een afdrukgebied van minstens 78 x 47 punten nodig</translation>
    </message>
    <message>
        <source>--page %1: a PDF page cannot be exactly %2 dots at %3 dpi; the nearest sizes are %4</source>
        <translation>--page %1: een PDF-pagina kan niet precies %2 punten bij %3 dpi zijn; de dichtstbijzijnde groottes zijn %4</translation>
    </message>
    <message>
        <source>--page %1: no PDF page has this printable area</source>
        <translation>--page %1: geen PDF-pagina heeft dit afdrukgebied</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>De gekozen printer is niet geldig</translation>
    </message>
    <message>
        <source>The PDF page could not be completed</source>
        <translation>De PDF-pagina kon niet voltooid worden</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kan niet geschreven worden: %2</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: a size cannot be negative</source>
        <translation>De afbeelding zou %1 pixels zijn: een afmeting kan niet negatief zijn</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is empty</source>
        <translation>De afbeelding zou %1 pixels zijn: ze is leeg</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is too large</source>
        <translation>De afbeelding zou %1 pixels zijn: ze is te groot</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels: a PNG file can be at most %3 pixels wide and %3 high</source>
        <translation>De afbeelding zou %1 x %2 pixels zijn: een PNG-bestand kan hoogstens %3 pixels breed en %3 hoog zijn</translation>
    </message>
    <message>
        <source>the PNG encoder refused the picture</source>
        <translation>de PNG-codeerder weigerde de afbeelding</translation>
    </message>
    <message>
        <source>the drawing cannot begin</source>
        <translation>de tekening kan niet beginnen</translation>
    </message>
    <message>
        <source>Cannot write %1: the name must end in .png, .svg or .pdf</source>
        <translation>%1 kan niet geschreven worden: de naam moet eindigen op .png, .svg of .pdf</translation>
    </message>
</context>
<context>
    <name>PracticeSettings</name>
    <message>
        <source>what the problems ask</source>
        <translation>wat de opgaven vragen</translation>
    </message>
    <message>
        <source>the digits of the number multiplied or divided</source>
        <translation>de cijfers van het getal dat vermenigvuldigd of gedeeld wordt</translation>
    </message>
    <message>
        <source>the digits of the multiplier (one digit: 2 to 9), or of the divisor, at most 3</source>
        <translation>de cijfers van de vermenigvuldiger (één cijfer: 2 tot en met 9), of van de deler, hoogstens 3</translation>
    </message>
    <message>
        <source>the problems on a worksheet</source>
        <translation>de opgaven op een werkblad</translation>
    </message>
    <message>
        <source>the series of problems: the same seed and sizes give the same problems</source>
        <translation>de reeks opgaven: hetzelfde startgetal en dezelfde groottes geven dezelfde opgaven</translation>
    </message>
    <message>
        <source>where the answers go (on pages after the problems, in FILE-key.pdf, or nowhere)</source>
        <translation>waar de antwoorden komen (op pagina&apos;s na de opgaven, in BESTAND-key.pdf, of nergens)</translation>
    </message>
    <message>
        <source>the worksheet&apos;s paper: A4, Letter, Legal, A3 or WxHmm</source>
        <translation>het papier van het werkblad: A4, Letter, Legal, A3 of BxHmm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>draait het papier</translation>
    </message>
    <message>
        <source>the rods on the screen, or hidden for a set on the desk</source>
        <translation>de staafjes op het scherm, of verborgen voor een set op tafel</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(standaard %1)</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>moet een geheel getal van %1 tot %2 zijn, niet &apos;%3&apos;</translation>
    </message>
    <message>
        <source>must be %1, not &apos;%2&apos;</source>
        <translation>moet %1 zijn, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not %3</source>
        <translation>moet een geheel getal van %1 tot %2 zijn, niet %3</translation>
    </message>
    <message>
        <source>must be 1 to %1 for a divisor, not %2</source>
        <translation>moet bij een deler 1 tot %1 zijn, niet %2</translation>
    </message>
    <message>
        <source>must be at least the divisor&apos;s %1 digits, not %2, so that the quotient is not 0</source>
        <translation>moet minstens de %1 cijfers van de deler zijn, niet %2, zodat het quotiënt niet 0 is</translation>
    </message>
    <message>
        <source>must be at most %1: there are no more different problems of these sizes, not %2</source>
        <translation>mag hoogstens %1 zijn: meer verschillende opgaven van deze groottes zijn er niet, niet %2</translation>
    </message>
    <message>
        <source>Multiplication of %1-digit numbers by %2-digit multipliers</source>
        <translation>Vermenigvuldigen van getallen van %1 cijfers met vermenigvuldigers van %2 cijfers</translation>
    </message>
    <message>
        <source>Division of %1-digit numbers by %2-digit divisors</source>
        <translation>Delen van getallen van %1 cijfers door delers van %2 cijfers</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, startgetal %2</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 x %2</source>
        <translation>Rekenstaafjes van Dorvelle - %1 x %2</translation>
    </message>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 / %2</source>
        <translation>Rekenstaafjes van Dorvelle - %1 : %2</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Er is op dit moment geen standaardprinter gekozen</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The print service cannot be reached: %1</source>
        <translation>De afdrukdienst is niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>Printer selected is not valid
%1</source>
        <translation>De gekozen printer is niet geldig
%1</translation>
    </message>
    <message>
        <source>The print service at %1 cannot be reached.</source>
        <translation>De afdrukdienst op %1 is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The page was not printed on %1
%2</source>
        <translation>De pagina is niet afgedrukt op %1
%2</translation>
    </message>
</context>
<context>
    <name>RodParts</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: the row its triangle points at, %3, leaves the range of 32-bit positions</source>
        <translation>Het vakje van het cijfer %1 voor de vermenigvuldiger %2 kan niet getekend worden: de rij waar zijn driehoek naar wijst, %3, valt buiten het bereik van 32-bits posities</translation>
    </message>
</context>
<context>
    <name>RodPrinting</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>De gekozen printer is niet geldig</translation>
    </message>
</context>
<context>
    <name>RodReading</name>
    <message>
        <source>A reading takes one multiplier digit, 0 to 9.</source>
        <translation>Een aflezing neemt één cijfer van de vermenigvuldiger, 0 tot en met 9.</translation>
    </message>
    <message>
        <source>The rods are made for the digits 0 to 9 only.</source>
        <translation>De staafjes zijn alleen gemaakt voor de cijfers 0 tot en met 9.</translation>
    </message>
</context>
<context>
    <name>SheetDigits</name>
    <message>
        <source>digits a person can read, %1 mm high</source>
        <translation>leesbare cijfers van %1 mm hoog</translation>
    </message>
    <message>
        <source>A unit height of %1 mm is too small for %2; the smallest that works is %3 mm</source>
        <translation>Een rijhoogte van %1 mm is te klein voor %2; de kleinste die werkt is %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide leaves too narrow columns for %2; the narrowest that works is %3 mm</source>
        <translation>Een staafje van %1 mm breed laat te smalle kolommen over voor %2; het smalste dat werkt is %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide with a unit height of %2 mm has no room for %3; give a font size</source>
        <translation>Een staafje van %1 mm breed met een rijhoogte van %2 mm heeft geen ruimte voor %3; geef een lettergrootte</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kan niet geschreven worden: %2</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>%1 mm: measure it to check the scale</source>
        <translation>%1 mm: meet het na om de schaal te controleren</translation>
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
        <translation>Rekenstaafjes van Dorvelle - %1</translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Een PDF-pagina kan dit papier niet hebben</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>De PDF kan niet beginnen</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>De PDF kan geen pagina meer opnemen</translation>
    </message>
    <message>
        <source>The PDF of the sheets could not be completed</source>
        <translation>De PDF van de vellen kon niet voltooid worden</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>A4 (the default), Letter, Legal, A3 or WxHmm, e.g. 300x200mm</source>
        <translation>A4 (standaard), Letter, Legal, A3 of BxHmm, bijv. 300x200mm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>draait het papier</translation>
    </message>
    <message>
        <source>the margins (default %1)</source>
        <translation>de marges (standaard %1)</translation>
    </message>
    <message>
        <source>the width of each strip (default %1)</source>
        <translation>de breedte van elke strook (standaard %1)</translation>
    </message>
    <message>
        <source>the height of one unit row (default %1); a rod has 46 rows,
a dividing ruler 45, and must fit the sheet whole</source>
        <translation>de hoogte van één rij (standaard %1); een staafje heeft 46 rijen,
een deellineaal 45, en het moet in zijn geheel op het vel passen</translation>
    </message>
    <message>
        <source>the digits&apos; size, 1 to %3 points; 0 picks it from the unit
height (default %1)</source>
        <translation>de grootte van de cijfers, 1 tot %3 punten; 0 kiest hem naar de
rijhoogte (standaard %1)</translation>
    </message>
    <message>
        <source>N complete sets, %2 to %3 (default %1)</source>
        <translation>N volledige sets, %2 tot %3 (standaard %1)</translation>
    </message>
    <message>
        <source>instead of --sets: for each digit as many rods as the most it
appears in one of the numbers, and one index rod (for the
dividing set its divisor and remainder rulers)</source>
        <translation>in plaats van --sets: voor elk cijfer zoveel staafjes als het
hoogstens in een van de getallen voorkomt, en één indexstaafje
(voor de deelset zijn deler- en restlineaal)</translation>
    </message>
    <message>
        <source>one more copy of every rod</source>
        <translation>nog een exemplaar van elk staafje</translation>
    </message>
    <message>
        <source>multiplying (the default), dividing or both</source>
        <translation>multiplying (standaard), dividing of both</translation>
    </message>
    <message>
        <source>with --sets: each set starts on a sheet of its own</source>
        <translation>met --sets: elke set begint op een eigen vel</translation>
    </message>
    <message>
        <source>the space between strips (default %1); 0: the strips abut
and neighbours share one cut, spaced by the kerf</source>
        <translation>de ruimte tussen de stroken (standaard %1); 0: de stroken liggen
tegen elkaar en buren delen één snede, op afstand van de
snijbreedte</translation>
    </message>
    <message>
        <source>thin lines round every strip instead of marks at its corners</source>
        <translation>dunne lijnen om elke strook in plaats van tekens op de hoeken</translation>
    </message>
    <message>
        <source>the cut outlines&apos; colour in an SVG (default %1)</source>
        <translation>de kleur van de snijomtrekken in een SVG (standaard %1)</translation>
    </message>
    <message>
        <source>the laser&apos;s kerf: an SVG&apos;s cut outlines grow by half of it,
so that every strip comes out at its true size (default %1);
less than the gutter</source>
        <translation>de snijbreedte van de laser: de snijomtrekken van een SVG groeien
met de helft ervan, zodat elke strook op ware grootte uitkomt
(standaard %1); kleiner dan de tussenruimte</translation>
    </message>
    <message>
        <source>in an SVG, digits, triangles and wedges as filled areas to
engrave (fill, the default) or as outlines to score (lines)</source>
        <translation>in een SVG cijfers, driehoeken en wiggen als gevulde vlakken om te
graveren (fill, standaard) of als omtrekken om te ritsen (lines)</translation>
    </message>
    <message>
        <source>The %1 must be from %2 to %3 mm, not %4</source>
        <translation>%1: van %2 tot %3 mm, niet %4</translation>
    </message>
    <message>
        <source>The paper must be %1 or WIDTHxHEIGHTmm, not &quot;%2&quot;</source>
        <translation>Het papier moet %1 of BREEDTExHOOGTEmm zijn, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>paper&apos;s width</source>
        <translation>Papierbreedte</translation>
    </message>
    <message>
        <source>paper&apos;s height</source>
        <translation>Papierhoogte</translation>
    </message>
    <message>
        <source>The cut colour must be #RRGGBB, not &quot;%1&quot;</source>
        <translation>De snijkleur moet #RRGGBB zijn, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The engraving must be fill or lines, not &apos;%1&apos;</source>
        <translation>De gravure moet fill of lines zijn, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Give at least one number</source>
        <translation>Geef minstens één getal</translation>
    </message>
    <message>
        <source>Give at most %1 numbers, not %2</source>
        <translation>Geef hoogstens %1 getallen, niet %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of the digits 0 to 9</source>
        <translation>&quot;%1&quot; is geen getal uit de cijfers 0 tot en met 9</translation>
    </message>
    <message>
        <source>A number has at most %1 digits, not %2</source>
        <translation>Een getal heeft hoogstens %1 cijfers, niet %2</translation>
    </message>
    <message>
        <source>The number of sets must be from %1 to %2, not %3</source>
        <translation>Het aantal sets moet van %1 tot %2 zijn, niet %3</translation>
    </message>
    <message>
        <source>rod width</source>
        <translation>Staafbreedte</translation>
    </message>
    <message>
        <source>unit height</source>
        <translation>Rijhoogte</translation>
    </message>
    <message>
        <source>The font size must be from %1 (automatic) to %2 points, not %3</source>
        <translation>De lettergrootte moet van %1 (automatisch) tot %2 punten zijn, niet %3</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>Tussenruimte</translation>
    </message>
    <message>
        <source>kerf</source>
        <translation>Snijbreedte</translation>
    </message>
</context>
<context>
    <name>SheetSvg</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1, %2</source>
        <translation>Rekenstaafjes van Dorvelle - %1, %2</translation>
    </message>
    <message>
        <source>Made by Dorvelle&apos;s Multiplying Rods for a laser cutter: %1; rod width %2 mm; unit height %3 mm; kerf %4 mm; cut colour %5; engraving %6; sheet %7 of %8; paper %9 (%10 x %11 mm)</source>
        <translation>Gemaakt met de rekenstaafjes van Dorvelle voor een lasersnijder: %1; staafbreedte %2 mm; rijhoogte %3 mm; snijbreedte %4 mm; snijkleur %5; gravure %6; vel %7 van %8; papier %9 (%10 x %11 mm)</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>gevuld</translation>
    </message>
    <message>
        <source>as lines only</source>
        <translation>alleen als lijnen</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 liggend</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened for the window (--export needs none)</source>
        <translation>voor het venster kon geen beeldscherm geopend worden (--export heeft er geen nodig)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Niet genoeg geheugen</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Er is een onbekende fout opgetreden</translation>
    </message>
</context>
<context>
    <name>TArguments</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Na &apos;%1&apos; ontbreekt een waarde.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 is meer dan één keer gegeven</translation>
    </message>
    <message>
        <source>--language must be a language code such as de or pt_BR, not &apos;%1&apos;</source>
        <translation>--language moet een taalcode zijn zoals de of pt_BR, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--set must be multiplying, dividing or both, not &apos;%1&apos;</source>
        <translation>--set moet multiplying, dividing of both zijn, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 geldt niet voor %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 en %2 kunnen niet samen gegeven worden</translation>
    </message>
    <message>
        <source>%1 needs a command; see --help</source>
        <translation>%1 heeft een opdracht nodig; zie --help</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the commands an option needs</comment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the commands an option needs</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 needs %2; see --help</source>
        <translation>%1 heeft %2 nodig; zie --help</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kan niet geschreven worden: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een benoemde pijp</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>een symbolische koppeling</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 %2, not a regular file; it is left as it is</source>
        <translation>%1 %2, geen gewoon bestand; het blijft zoals het is</translation>
    </message>
    <message>
        <source>it leads to</source>
        <translation>het leidt naar</translation>
    </message>
    <message>
        <source>it is</source>
        <translation>het is</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder where only a file&apos;s owner may replace it; it is left as it is</source>
        <translation>het hoort bij een andere gebruiker in een map waar alleen de eigenaar van een bestand het mag vervangen; het blijft zoals het is</translation>
    </message>
    <message>
        <source>it is marked as a file that cannot be changed (immutable or append-only); it is left as it is</source>
        <translation>het is gemarkeerd als een bestand dat niet veranderd kan worden (immutable of append-only); het blijft zoals het is</translation>
    </message>
    <message>
        <source>it changed while it was being written</source>
        <translation>het veranderde terwijl het geschreven werd</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 moet een geheel getal van %2 tot %3 zijn, niet &apos;%4&apos;</translation>
    </message>
    <message>
        <source>No font with the digits 0 to 9 is installed, so the rods cannot be written; install one (such as Liberation Sans) and try again</source>
        <translation>Er is geen lettertype met de cijfers 0 tot en met 9 geïnstalleerd, dus de staafjes kunnen niet geschreven worden; installeer er een (zoals Liberation Sans) en probeer het opnieuw</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>De standaarduitvoer kan niet geschreven worden: %1</translation>
    </message>
    <message>
        <source>--export %1: the file name must end in .png, .svg or .pdf</source>
        <translation>--export %1: de bestandsnaam moet eindigen op .png, .svg of .pdf</translation>
    </message>
    <message>
        <source>--%1 does not apply to a PDF: the printed page takes its measures from the page</source>
        <translation>--%1 geldt niet voor een PDF: de afgedrukte pagina neemt haar maten van de pagina</translation>
    </message>
    <message>
        <source>--%1 applies only to a PDF</source>
        <translation>--%1 geldt alleen voor een PDF</translation>
    </message>
    <message>
        <source>--set both applies only to --sheets: an export holds one set</source>
        <translation>--set both geldt alleen voor --sheets: een export bevat één set</translation>
    </message>
    <message>
        <source>--%1 does not apply to the dividing set: it is always drawn whole</source>
        <translation>--%1 geldt niet voor de deelset: die wordt altijd volledig getekend</translation>
    </message>
    <message>
        <source>%1 writes a PNG or an SVG, not a PDF</source>
        <translation>%1 schrijft een PNG of een SVG, geen PDF</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>waarschuwing: %1</translation>
    </message>
</context>
<context>
    <name>TDivideDialog</name>
    <message>
        <source>Divide a number</source>
        <translation>Een getal delen</translation>
    </message>
    <message>
        <source>division</source>
        <translation>deling</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>deler</translation>
    </message>
    <message>
        <source>&amp;Divisor:</source>
        <translation>&amp;Deler:</translation>
    </message>
</context>
<context>
    <name>TFileSet</name>
    <message>
        <source>%1 was written, the other files are left as they were</source>
        <translation>%1 is geschreven, de andere bestanden blijven zoals ze waren</translation>
    </message>
    <message>
        <source>%1 and %2 were written, the other files are left as they were</source>
        <translation>%1 en %2 zijn geschreven, de andere bestanden blijven zoals ze waren</translation>
    </message>
    <message>
        <source>%1 to %2 were written, the other files are left as they were</source>
        <translation>%1 tot en met %2 zijn geschreven, de andere bestanden blijven zoals ze waren</translation>
    </message>
    <message>
        <source>Cannot remove %1: it changed while the new files were being written</source>
        <translation>%1 kan niet verwijderd worden: het veranderde terwijl de nieuwe bestanden geschreven werden</translation>
    </message>
    <message>
        <source>Every new file is written, but %1 cannot be removed: %2</source>
        <translation>Alle nieuwe bestanden zijn geschreven, maar %1 kan niet verwijderd worden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it leads to the same file as %2</source>
        <translation>%1 kan niet geschreven worden: het leidt naar hetzelfde bestand als %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Full set of rods</source>
        <translation>Volledige set staafjes</translation>
    </message>
    <message>
        <source>Box %1 of every rod</source>
        <translation>Vakje %1 van elk staafje</translation>
    </message>
    <message>
        <source>Every box of rod %1</source>
        <translation>Elk vakje van staafje %1</translation>
    </message>
    <message>
        <source>Box %1 of rod %2</source>
        <translation>Vakje %1 van staafje %2</translation>
    </message>
    <message>
        <source>%1, rod width %2, unit height %3</source>
        <translation>%1, staafbreedte %2, rijhoogte %3</translation>
    </message>
    <message>
        <source>To use Dorvelle&apos;s Rods to multiply, print a set of rods on havy paper and cut them into </source>
        <translation>Om met de staafjes van Dorvelle te vermenigvuldigen, druk je een set staafjes af op stevig papier en knip je die in </translation>
    </message>
    <message>
        <source>separate strips. </source>
        <translation>losse stroken. </translation>
    </message>
    <message>
        <source>Here&apos;s an example of how to multiply 8563 by 4.  First, arrange the Index, 8,5,6 and 3 </source>
        <translation>Hier is een voorbeeld van hoe je 8563 met 4 vermenigvuldigt. Leg eerst het indexstaafje en de staafjes 8, 5, 6 en 3 </translation>
    </message>
    <message>
        <source>rods from left to right. </source>
        <translation>van links naar rechts. </translation>
    </message>
    <message>
        <source>Now, starting at the right-most rod, the &quot;3&quot; rod,  move down to the &quot;4&apos; row </source>
        <translation>Begin nu bij het staafje helemaal rechts, het staafje &apos;3&apos;, en ga omlaag naar de rij &apos;4&apos; </translation>
    </message>
    <message>
        <source>(indicated by the index rod).  The topmost number at this intersection point is &quot;2&quot; </source>
        <translation>(aangegeven door het indexstaafje). Het bovenste getal op dit kruispunt is &apos;2&apos; </translation>
    </message>
    <message>
        <source>and is the rightmost number in the answer.  Now starting with this position, simply </source>
        <translation>en dat is het cijfer helemaal rechts in het antwoord. Volg vanaf deze plek gewoon </translation>
    </message>
    <message>
        <source>follow the &quot;arrows&quot; to the left to produce the answer,  34252.</source>
        <translation>de &apos;pijlen&apos; naar links en je krijgt het antwoord, 34252.</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Afbeelding opslaan als...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Afdrukvoorbeeld...</translation>
    </message>
    <message>
        <source>Multiply a number...</source>
        <translation>Een getal vermenigvuldigen...</translation>
    </message>
    <message>
        <source>Draw division set</source>
        <translation>Deelset tekenen</translation>
    </message>
    <message>
        <source>Print division set...</source>
        <translation>Deelset afdrukken...</translation>
    </message>
    <message>
        <source>Divide a number...</source>
        <translation>Een getal delen...</translation>
    </message>
    <message>
        <source>Make a set...</source>
        <translation>Een set maken...</translation>
    </message>
    <message>
        <source>Practise...</source>
        <translation>Oefenen...</translation>
    </message>
    <message>
        <source>How to use the rods</source>
        <translation>Zo gebruik je de staafjes</translation>
    </message>
    <message>
        <source>How to read the sample</source>
        <translation>Zo lees je het voorbeeld</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Total rod size is %1 X %2</source>
        <translation>Totale grootte van een staafje: %1 X %2</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press &quot;Draw it&quot; first</source>
        <translation>Er is nog geen afbeelding om op te slaan: druk eerst op &apos;Tekenen&apos;</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Afbeelding opslaan als</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>PDF page with a full set (*.pdf)</source>
        <translation>PDF-pagina met een volledige set (*.pdf)</translation>
    </message>
    <message>
        <source>Full dividing set, rod width %1, unit height %2</source>
        <translation>Volledige deelset, staafbreedte %1, rijhoogte %2</translation>
    </message>
    <message>
        <source>Usage sample: %1 x %2 = %3, rod width %4, unit height %5</source>
        <translation>Voorbeeld: %1 × %2 = %3, staafbreedte %4, rijhoogte %5</translation>
    </message>
</context>
<context>
    <name>TForm1Description</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods</source>
        <translation>Rekenstaafjes van Dorvelle</translation>
    </message>
    <message>
        <source>Font size (0=Auto)</source>
        <translation>Lettergrootte (0=auto)</translation>
    </message>
    <message>
        <source>Rod Size (pixels)</source>
        <translation>Staafgrootte (pixels)</translation>
    </message>
    <message>
        <source>Rod Width</source>
        <translation>Staafbreedte</translation>
    </message>
    <message>
        <source>Unit Box Height</source>
        <translation>Hoogte van een vakje</translation>
    </message>
    <message>
        <source>Draw it</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Print full rod set</source>
        <translation>Volledige set afdrukken</translation>
    </message>
    <message>
        <source>Background Info</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Usage sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Digit (which rod)</source>
        <translation>Cijfer (welk staafje)</translation>
    </message>
    <message>
        <source>Single  rod for #</source>
        <translation>Eén staafje voor #</translation>
    </message>
    <message>
        <source>All rods (0-9)</source>
        <translation>Alle staafjes (0-9)</translation>
    </message>
    <message>
        <source>Index (vertical position)</source>
        <translation>Index (verticale positie)</translation>
    </message>
    <message>
        <source>Single box for #</source>
        <translation>Eén vakje voor #</translation>
    </message>
    <message>
        <source>All boxes (1-9)</source>
        <translation>Alle vakjes (1-9)</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>History of the rods</source>
        <translation>Geschiedenis van de staafjes</translation>
    </message>
    <message>
        <source>Rods for multiplication, for division and even for the extraction of square roots</source>
        <translation>Staafjes om te vermenigvuldigen, te delen en zelfs om vierkantswortels te trekken</translation>
    </message>
    <message>
        <source>were described in a book published in 1617 by the inventor of logarithms, one of</source>
        <translation>werden in 1617 beschreven in een boek van de uitvinder van de logaritmen, een van</translation>
    </message>
    <message>
        <source>several devices he made to take the labour out of multiplying and dividing. The</source>
        <translation>meerdere hulpmiddelen die hij maakte om het vermenigvuldigen en delen lichter te maken. De</translation>
    </message>
    <message>
        <source>rods stayed in use for a long time afterwards, and became a favourite way of</source>
        <translation>staafjes bleven daarna nog lang in gebruik en werden een geliefde manier om</translation>
    </message>
    <message>
        <source>showing school pupils how multiplication works.</source>
        <translation>leerlingen te laten zien hoe vermenigvuldigen werkt.</translation>
    </message>
    <message>
        <source>At the end of the 1800s two Frenchmen, a civil engineer and a mathematician,</source>
        <translation>Aan het eind van de negentiende eeuw verbeterden twee Fransen, een civiel ingenieur en een wiskundige,</translation>
    </message>
    <message>
        <source>improved on those rods. Their set of rulers allows both multiplication and</source>
        <translation>die staafjes. Met hun set linealen kun je zowel vermenigvuldigen als</translation>
    </message>
    <message>
        <source>division without adding up the digits in the parallelograms of the older rods:</source>
        <translation>delen zonder de cijfers in de parallellogrammen van de oudere staafjes op te tellen:</translation>
    </message>
    <message>
        <source>the answer is read straight off the rulers, one digit per rod.</source>
        <translation>het antwoord lees je direct van de linealen af, één cijfer per staafje.</translation>
    </message>
    <message>
        <source>The current implementation handles only multiplication.</source>
        <translation>De huidige versie kan alleen vermenigvuldigen.</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>ACHTERGROND</translation>
    </message>
</context>
<context>
    <name>TInfoFormDescription</name>
    <message>
        <source>Dorvelle&apos;s Rods</source>
        <translation>Staafjes van Dorvelle</translation>
    </message>
</context>
<context>
    <name>TLessonView</name>
    <message>
        <source>Lesson</source>
        <translation>Les</translation>
    </message>
</context>
<context>
    <name>TMultiplyDialog</name>
    <message>
        <source>Multiply a number</source>
        <translation>Een getal vermenigvuldigen</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>vermenigvuldiging</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>vermenigvuldiger</translation>
    </message>
    <message>
        <source>&amp;Multiplier:</source>
        <translation>&amp;Vermenigvuldiger:</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>the %1, digit %2 from the right</source>
        <translation>de %1, het %2e cijfer van rechts</translation>
    </message>
    <message>
        <source>one digit missing on the left</source>
        <translation>links ontbreekt één cijfer</translation>
    </message>
    <message>
        <source>%1 digits missing on the left</source>
        <translation>links ontbreken %1 cijfers</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Show the r&amp;ods</source>
        <translation>S&amp;taafjes tonen</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startgetal</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>A new series of problems from this seed</source>
        <translation>Een nieuwe reeks opgaven uit dit startgetal</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>Nieu&amp;w startgetal</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>Staafjes</translation>
    </message>
    <message>
        <source>&amp;Remainder:</source>
        <translation>&amp;Rest:</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controleren</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Terugkoppeling</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Jouw antwoord</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Aflezing</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ne&amp;xt problem</source>
        <translation>Volg&amp;ende opgave</translation>
    </message>
    <message>
        <source>M&amp;ake a worksheet...</source>
        <translation>Een werkblad m&amp;aken...</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Soort:</translation>
    </message>
    <message>
        <source>Digits of the &amp;number:</source>
        <translation>Cijfers van het &amp;getal:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;getal:</translation>
    </message>
    <message>
        <source>Digits of the &amp;divisor:</source>
        <translation>Cijfers van de &amp;deler:</translation>
    </message>
    <message>
        <source>Digits of the &amp;multiplier:</source>
        <translation>Cijfers van de &amp;vermenigvuldiger:</translation>
    </message>
    <message>
        <source>&amp;Quotient:</source>
        <translation>&amp;Quotiënt:</translation>
    </message>
    <message>
        <source>&amp;Product:</source>
        <translation>&amp;Product:</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>Quotiënt</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>No problems: %1 %2.</source>
        <translation>Geen opgaven: %1 %2.</translation>
    </message>
    <message>
        <source>Problem %1: %2 =</source>
        <translation>Opgave %1: %2 =</translation>
    </message>
    <message>
        <source>The rods for %1</source>
        <translation>De staafjes voor %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Goed!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Klopt!</translation>
    </message>
    <message>
        <source>Good reading!</source>
        <translation>Goed afgelezen!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Uitstekend!</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <translation>Goed: %1 van %2</translation>
    </message>
    <message>
        <source> remainder </source>
        <translation> rest </translation>
    </message>
    <message>
        <source>the remainder %1</source>
        <translation>de rest %1</translation>
    </message>
    <message>
        <source>Your answer, wrong: %1</source>
        <translation>Jouw antwoord, fout: %1</translation>
    </message>
    <message>
        <source>Not yet: %1. The reading from the first wrong digit is below; step through it, then try again or go on.</source>
        <translation>Nog niet: %1. Hieronder staat de aflezing vanaf het eerste foute cijfer; loop er stap voor stap doorheen en probeer het dan opnieuw of ga verder.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Stap %1 van %2: %3</translation>
    </message>
    <message>
        <source>The whole reading: %1</source>
        <translation>De hele aflezing: %1</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Hele pagina</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Paginabreedte</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Pagina-instelling...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
</context>
<context>
    <name>TSheetArguments</name>
    <message>
        <source>--%1 must be millimetres like 5.5 (at most two places after the point), not &apos;%2&apos;</source>
        <translation>--%1 moet in millimeters zijn zoals 5.5 of 5,5 (hoogstens twee decimalen), niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a whole number, not &apos;%2&apos;</source>
        <translation>--%1 moet een geheel getal zijn, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Sheets are written with --sheets FILE; see --help</source>
        <translation>Vellen worden geschreven met --sheets BESTAND; zie --help</translation>
    </message>
    <message>
        <source>--%1 %2: the file name must end in .pdf or .svg</source>
        <translation>--%1 %2: de bestandsnaam moet eindigen op .pdf of .svg</translation>
    </message>
    <message>
        <source>--%1 applies only to an SVG: a PDF has no cut outlines</source>
        <translation>--%1 geldt alleen voor een SVG: een PDF heeft geen snijomtrekken</translation>
    </message>
    <message>
        <source>%1 is not given and its default, %2, does not fit: %3</source>
        <translation>%1 is niet gegeven en de standaardwaarde, %2, past niet: %3</translation>
    </message>
</context>
<context>
    <name>TSheetFiles</name>
    <message>
        <source>%1 has the name of a sheet but was not written by this program; it is left as it is</source>
        <translation>%1 heeft de naam van een vel maar is niet door dit programma geschreven; het blijft zoals het is</translation>
    </message>
    <message>
        <source>%1 have the names of sheets but were not written by this program; they are left as they are</source>
        <translation>%1 hebben de namen van vellen maar zijn niet door dit programma geschreven; ze blijven zoals ze zijn</translation>
    </message>
</context>
<context>
    <name>TSheetLayout</name>
    <message>
        <source>Multiplying set</source>
        <translation>Vermenigvuldigset</translation>
    </message>
    <message>
        <source>Dividing set</source>
        <translation>Deelset</translation>
    </message>
    <message>
        <source>Multiplying and dividing sets</source>
        <translation>Vermenigvuldig- en deelsets</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 voor %2</translation>
    </message>
    <message>
        <source>, one extra copy</source>
        <translation>, één extra exemplaar</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Rod %1</source>
        <translation>Staafje %1</translation>
    </message>
    <message>
        <source>Divisor ruler</source>
        <translation>Delerlineaal</translation>
    </message>
    <message>
        <source>Ruler %1</source>
        <translation>Lineaal %1</translation>
    </message>
    <message>
        <source>Remainder ruler</source>
        <translation>Restlineaal</translation>
    </message>
    <message>
        <source>Margins of %1 mm leave too little of a %2 x %3 mm sheet</source>
        <translation>Marges van %1 mm laten te weinig over van een vel van %2 x %3 mm</translation>
    </message>
    <message>
        <source>Cut marks need a gutter of at least %1 mm; choose a wider gutter, cut lines or a gutter of 0 to share the cuts</source>
        <translation>Snijtekens hebben een tussenruimte van minstens %1 mm nodig; kies een bredere tussenruimte, snijlijnen of een tussenruimte van 0 om de sneden te delen</translation>
    </message>
    <message>
        <source>Cut lines need a gutter of at least %1 mm, or a gutter of 0 to share the cuts</source>
        <translation>Snijlijnen hebben een tussenruimte van minstens %1 mm nodig, of een tussenruimte van 0 om de sneden te delen</translation>
    </message>
    <message>
        <source>A kerf of %1 mm makes the cut outlines of neighbouring strips touch across a gutter of %2 mm; the largest kerf that fits is %3 mm, or a gutter of 0 shares the cuts</source>
        <translation>Een snijbreedte van %1 mm laat de snijomtrekken van naburige stroken elkaar raken over een tussenruimte van %2 mm; de grootste snijbreedte die past is %3 mm, of een tussenruimte van 0 deelt de sneden</translation>
    </message>
    <message>
        <source>A kerf of %1 mm grows the cut outlines out of the printable area; the largest kerf that fits is %2 mm</source>
        <translation>Een snijbreedte van %1 mm laat de snijomtrekken buiten het afdrukgebied groeien; de grootste snijbreedte die past is %2 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide does not fit the %2 mm across the sheet; the widest that fits is %3 mm</source>
        <translation>Een staafje van %1 mm breed past niet in de %2 mm over de breedte van het vel; het breedste dat past is %3 mm</translation>
    </message>
    <message>
        <source>A rod of %1 rows %2 mm high does not fit the %3 mm the sheet leaves; the largest unit height that fits is %4 mm</source>
        <translation>Een staafje van %1 rijen van %2 mm hoog past niet in de %3 mm die het vel overlaat; de grootste rijhoogte die past is %4 mm</translation>
    </message>
    <message>
        <source>No rod fits the %1 mm the sheet leaves: a rod of %2 rows needs %3 mm at the smallest unit height, %4 mm</source>
        <translation>Geen staafje past in de %1 mm die het vel overlaat: een staafje van %2 rijen heeft bij de kleinste rijhoogte, %4 mm, al %3 mm nodig</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Vel %1 van %2</translation>
    </message>
    <message>
        <source>Print at 100% (actual size)</source>
        <translation>Afdrukken op 100 % (werkelijke grootte)</translation>
    </message>
    <message>
        <source>The calibration piece, an index rod and a %1 mm square, does not fit the sheet</source>
        <translation>Het proefstuk, een indexstaafje en een vierkant van %1 mm, past niet op het vel</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>Calibration piece</source>
        <translation>Proefstuk</translation>
    </message>
    <message>
        <source>Square %1 x %1 mm</source>
        <translation>Vierkant %1 x %1 mm</translation>
    </message>
    <message>
        <source>Rod width %1 mm</source>
        <translation>Staafbreedte %1 mm</translation>
    </message>
    <message>
        <source>Unit height %1 mm</source>
        <translation>Rijhoogte %1 mm</translation>
    </message>
    <message>
        <source>Kerf %1 mm</source>
        <translation>Snijbreedte %1 mm</translation>
    </message>
    <message>
        <source>Gutter %1 mm</source>
        <translation>Tussenruimte %1 mm</translation>
    </message>
    <message>
        <source>Cut colour %1</source>
        <translation>Snijkleur %1</translation>
    </message>
    <message>
        <source>%1, 1 copy</source>
        <translation>%1, 1 exemplaar</translation>
    </message>
    <message>
        <source>%1, %2 copies</source>
        <translation>%1, %2 exemplaren</translation>
    </message>
</context>
<context>
    <name>TSheetsDialog</name>
    <message>
        <source>Make a set</source>
        <translation>Een set maken</translation>
    </message>
    <message>
        <source>Multiplying</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Dividing</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Complete s&amp;ets</source>
        <translation>Volledige s&amp;ets</translation>
    </message>
    <message>
        <source>Rods for these &amp;numbers</source>
        <translation>Staafjes voor deze &amp;getallen</translation>
    </message>
    <message>
        <source>C&amp;ontents:</source>
        <translation>I&amp;nhoud:</translation>
    </message>
    <message>
        <source>One e&amp;xtra copy of every rod</source>
        <translation>Eén e&amp;xtra exemplaar van elk staafje</translation>
    </message>
    <message>
        <source>Each set on a sheet of &amp;its own</source>
        <translation>Elke set op een e&amp;igen vel</translation>
    </message>
    <message>
        <source>Rod &amp;width (mm):</source>
        <translation>Staaf&amp;breedte (mm):</translation>
    </message>
    <message>
        <source>&amp;Unit height (mm):</source>
        <translation>Rij&amp;hoogte (mm):</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>&amp;Font size (points):</source>
        <translation>Lettergr&amp;ootte (punten):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Custom paper width (mm)</source>
        <translation>Aangepaste papierbreedte (mm)</translation>
    </message>
    <message>
        <source>Custom paper height (mm)</source>
        <translation>Aangepaste papierhoogte (mm)</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier:</translation>
    </message>
    <message>
        <source>&amp;Margins (mm):</source>
        <translation>&amp;Marges (mm):</translation>
    </message>
    <message>
        <source>&amp;Gutter (mm):</source>
        <translation>T&amp;ussenruimte (mm):</translation>
    </message>
    <message>
        <source>T&amp;hin cut lines instead of cut marks</source>
        <translation>Dunne sni&amp;jlijnen in plaats van snijtekens</translation>
    </message>
    <message>
        <source>&amp;Cut colour (SVG):</source>
        <translation>Snij&amp;kleur (SVG):</translation>
    </message>
    <message>
        <source>&amp;Kerf (mm, SVG):</source>
        <translation>Snijb&amp;reedte (mm, SVG):</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lijnen</translation>
    </message>
    <message>
        <source>Digits, triangles and wedges as filled areas to engrave, or as outlines to score: the whole sheet as vector work</source>
        <translation>Cijfers, driehoeken en wiggen als gevulde vlakken om te graveren, of als omtrekken om te ritsen: het hele vel als vectorwerk</translation>
    </message>
    <message>
        <source>Engra&amp;ving (SVG):</source>
        <translation>Gra&amp;vure (SVG):</translation>
    </message>
    <message>
        <source>Preview of the sheets</source>
        <translation>Voorbeeld van de vellen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>A&amp;fdrukken...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>P&amp;DF opslaan...</translation>
    </message>
    <message>
        <source>Save &amp;SVG...</source>
        <translation>&amp;SVG opslaan...</translation>
    </message>
    <message>
        <source>Cali&amp;bration piece...</source>
        <translation>&amp;Proefstuk...</translation>
    </message>
    <message>
        <source>A 50 mm square with the settings written in it and one index rod, to check the scale and the kerf first</source>
        <translation>Een vierkant van 50 mm met de instellingen erin geschreven en één indexstaafje, om eerst de schaal en de snijbreedte te controleren</translation>
    </message>
    <message>
        <source>Use %1 mm</source>
        <translation>%1 mm gebruiken</translation>
    </message>
    <message>
        <source>No sheets: a value is refused above.</source>
        <translation>Geen vellen: een waarde hierboven wordt geweigerd.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>Save SVG</source>
        <translation>SVG opslaan</translation>
    </message>
    <message>
        <source>SVG for laser cutters (*.svg)</source>
        <translation>SVG voor lasersnijders (*.svg)</translation>
    </message>
    <message>
        <source>Save the calibration piece</source>
        <translation>Proefstuk opslaan</translation>
    </message>
    <message>
        <source>Se&amp;t:</source>
        <translation>Se&amp;t:</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Liggend</translation>
    </message>
    <message>
        <source>x</source>
        <comment>between the paper&apos;s width and height</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 vel</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 vellen</translation>
    </message>
</context>
<context>
    <name>TStepBar</name>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>The first step (Home)</source>
        <translation>De eerste stap (Home)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>The step before (Left, Backspace, Page Up)</source>
        <translation>De stap ervoor (Links, Backspace, Page Up)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>The next step (Right, Space, Page Down)</source>
        <translation>De volgende stap (Rechts, Spatie, Page Down)</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>The last step (End)</source>
        <translation>De laatste stap (End)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>De hele afbeelding</translation>
    </message>
</context>
<context>
    <name>TWorkedExampleWindow</name>
    <message>
        <source>Draw</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenteren</translation>
    </message>
    <message>
        <source>The lesson, full screen (F5); Escape returns</source>
        <translation>De les op het volledige scherm (F5); Escape gaat terug</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Getal:</translation>
    </message>
    <message>
        <source>Rod &amp;width:</source>
        <translation>Staaf&amp;breedte:</translation>
    </message>
    <message>
        <source>Unit &amp;height:</source>
        <translation>Rij&amp;hoogte:</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Afbeelding opslaan als...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Meer menu&apos;s</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Stap %1 van %2: %3</translation>
    </message>
    <message>
        <source>, step %1 of %2: %3</source>
        <translation>, stap %1 van %2: %3</translation>
    </message>
    <message>
        <source>The whole %1: %2. Next or the Right key steps through it.</source>
        <translation>De hele %1: %2. &apos;Volgende&apos; of de pijltoets naar rechts loopt er stap voor stap doorheen.</translation>
    </message>
    <message>
        <source>There is no picture yet: type a number and a %1 and press &quot;Draw&quot;</source>
        <translation>Er is nog geen afbeelding: typ een getal en een %1 en druk op &apos;Tekenen&apos;</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Afbeelding opslaan als</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Afbeelding</translation>
    </message>
</context>
<context>
    <name>TWorksheetArguments</name>
    <message>
        <source>--worksheet %1: the file name must end in .pdf</source>
        <translation>--worksheet %1: de bestandsnaam moet eindigen op .pdf</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Make a worksheet</source>
        <translation>Een werkblad maken</translation>
    </message>
    <message>
        <source>On pages after the problems</source>
        <translation>Op pagina&apos;s na de opgaven</translation>
    </message>
    <message>
        <source>In a separate file, NAME-key.pdf</source>
        <translation>In een apart bestand, NAAM-key.pdf</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Liggend</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>PDF op&amp;slaan...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Opgaven:</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>A&amp;ntwoorden:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;getal:</translation>
    </message>
    <message>
        <source>The worksheet cannot be made: %1 %2</source>
        <translation>Het werkblad kan niet gemaakt worden: %1 %2</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Werkblad opslaan</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschreven: %1</translation>
    </message>
</context>
<context>
    <name>WorkedMeasures</name>
    <message>
        <source>The rod width must be from %1 to %2.</source>
        <translation>De staafbreedte moet van %1 tot %2 zijn.</translation>
    </message>
    <message>
        <source>The unit height must be from %1 to %2.</source>
        <translation>De rijhoogte moet van %1 tot %2 zijn.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1%2</source>
        <translation>Rekenstaafjes van Dorvelle - %1%2</translation>
    </message>
    <message>
        <source>is too small for a problem of these sizes: one needs %1 x %2 mm within margins of %3 mm</source>
        <translation>is te klein voor een opgave van deze groottes: één heeft %1 x %2 mm nodig binnen marges van %3 mm</translation>
    </message>
    <message>
        <source>Multiplication with the rods</source>
        <translation>Vermenigvuldigen met de staafjes</translation>
    </message>
    <message>
        <source>Division with the rods</source>
        <translation>Delen met de staafjes</translation>
    </message>
    <message>
        <source>Answer key: multiplication with the rods</source>
        <translation>Antwoorden: vermenigvuldigen met de staafjes</translation>
    </message>
    <message>
        <source>Answer key: division with the rods</source>
        <translation>Antwoorden: delen met de staafjes</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>%1 - page %2 of %3</source>
        <translation>%1 - pagina %2 van %3</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>rest</translation>
    </message>
    <message>
        <source>The worksheet has no such document</source>
        <translation>Het werkblad heeft zo&apos;n document niet</translation>
    </message>
    <message>
        <source>Answer key: </source>
        <translation>Antwoorden: </translation>
    </message>
    <message>
        <source>Worksheet: </source>
        <translation>Werkblad: </translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Een PDF-pagina kan dit papier niet hebben</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>De PDF kan niet beginnen</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>De PDF kan geen pagina meer opnemen</translation>
    </message>
    <message>
        <source>The PDF of the worksheet could not be completed</source>
        <translation>De PDF van het werkblad kon niet voltooid worden</translation>
    </message>
</context>
<context>
    <name>WorksheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kan niet geschreven worden: %2</translation>
    </message>
</context>
</TS>
