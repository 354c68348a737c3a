<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Type the %1 and press Enter.</source>
        <translation>Scrivi il %1 e premi Invio.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: sono ammesse solo le cifre da 0 a 9; %2 non è una cifra.</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>quoziente</translation>
    </message>
    <message>
        <source>product</source>
        <translation>prodotto</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>the %1 has %2 digits, not %3</source>
        <translation>il %1 ha %2 cifre, non %3</translation>
    </message>
    <message>
        <source>one digit of the %1 is wrong</source>
        <translation>una cifra del %1 è sbagliata</translation>
    </message>
    <message>
        <source>%1 digits of the %2 are wrong</source>
        <translation>%1 cifre del %2 sono sbagliate</translation>
    </message>
    <message>
        <source>a remainder must be less than the divisor %1</source>
        <translation>un resto deve essere minore del divisore %1</translation>
    </message>
    <message>
        <source>the remainder is wrong</source>
        <translation>il resto è sbagliato</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>Cannot create a picture of %1 pixels: a size cannot be negative</source>
        <translation>Impossibile creare un&apos;immagine di %1 pixel: una dimensione non può essere negativa</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes no side longer than %2 pixels</source>
        <translation>Impossibile creare un&apos;immagine di %1 pixel: questo programma non fa lati più lunghi di %2 pixel</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes pictures of at most %2 pixels</source>
        <translation>Impossibile creare un&apos;immagine di %1 pixel: questo programma fa immagini di al massimo %2 pixel</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: not enough memory</source>
        <translation>Impossibile creare un&apos;immagine di %1 pixel: memoria insufficiente</translation>
    </message>
</context>
<context>
    <name>BoxFace</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: %1 x %2 leaves the range of 32-bit numbers</source>
        <translation>La casella della cifra %1 per il moltiplicatore %2 non si può disegnare: %1 × %2 esce dall&apos;intervallo dei numeri a 32 bit</translation>
    </message>
</context>
<context>
    <name>CheckedInt</name>
    <message>
        <source>Division by zero</source>
        <translation>Divisione per zero</translation>
    </message>
    <message>
        <source>These rod measures are too large to draw: a position or size leaves the range of 32-bit numbers</source>
        <translation>Queste misure dei bastoncini sono troppo grandi da disegnare: una posizione o una dimensione esce dall&apos;intervallo dei numeri a 32 bit</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>CupsLibrary</name>
    <message>
        <source>Printer selected is not valid
The print service&apos;s library %1 cannot be loaded: %2</source>
        <translation>La stampante scelta non è valida
La libreria %1 del servizio di stampa non si può caricare: %2</translation>
    </message>
    <message>
        <source>it has no function %1</source>
        <translation>le manca la funzione %1</translation>
    </message>
</context>
<context>
    <name>DigitString</name>
    <message>
        <source>a space</source>
        <translation>uno spazio</translation>
    </message>
</context>
<context>
    <name>Division</name>
    <message>
        <source>Type the %1: 1 to %2 digits.</source>
        <translation>%1: scrivi da 1 a %2 cifre.</translation>
    </message>
    <message>
        <source>The %1 has a sign %2; type its digits only, as the rulers divide whole numbers without signs.</source>
        <translation>%1: togli il segno %2 e scrivi solo le cifre, perché i regoli dividono numeri interi senza segno.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: sono ammesse solo le cifre da 0 a 9; %2 non è una cifra.</translation>
    </message>
    <message>
        <source>The %1 has %2 digits; at most %3 are taken.</source>
        <translation>%1: hai scritto %2 cifre; se ne accettano al massimo %3.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 remainder %4</source>
        <translation>%1 : %2 = %3 resto %4</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Divisore</translation>
    </message>
    <message>
        <source>The divisor is 0; no number can be divided by 0.</source>
        <translation>Il divisore è 0; nessun numero si può dividere per 0.</translation>
    </message>
    <message>
        <source>Write the division as NUMBER/DIVISOR, for example 8563/4.</source>
        <translation>Scrivi la divisione come NUMERO/DIVISORE, per esempio 8563/4.</translation>
    </message>
</context>
<context>
    <name>DivisionSteps</name>
    <message>
        <source>ruler %1</source>
        <translation>regolo %1</translation>
    </message>
    <message>
        <source>Divided by 1, the quotient is the number itself and the remainder 0. </source>
        <translation>Diviso per 1, il quoziente è il numero stesso e il resto è 0. </translation>
    </message>
    <message>
        <source>the remainder ruler</source>
        <translation>il regolo del resto</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>scrivi %1</translation>
    </message>
    <message>
        <source>0 is a leading zero, not written</source>
        <translation>0 è uno zero iniziale, non si scrive</translation>
    </message>
    <message>
        <source>%1, box %2, row %3: %4, the mark leads to row %5 of %6</source>
        <translation>%1, casella %2, riga %3: %4, il segno porta alla riga %5 di %6</translation>
    </message>
    <message>
        <source>Remainder ruler, box %1, row %2: the remainder is %2. </source>
        <translation>Regolo del resto, casella %1, riga %2: il resto è %2. </translation>
    </message>
    <message>
        <source>Read the rods of %1 in box %2: %2 x %1 = %3</source>
        <translation>Leggi i bastoncini di %1 nella casella %2: %2 × %1 = %3</translation>
    </message>
    <message>
        <source>once</source>
        <translation>una volta</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 volte</translation>
    </message>
    <message>
        <source>%1 goes into %2 %3: write %4; %2 - %5 = %6</source>
        <translation>Il %1 nel %2 sta %3: scrivi %4; %2 - %5 = %6</translation>
    </message>
    <message>
        <source>, bring down %1</source>
        <translation>, abbassa il %1</translation>
    </message>
    <message>
        <source>The last difference is the remainder. </source>
        <translation>L&apos;ultima differenza è il resto. </translation>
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
        <translation>Uso: dorvelle [--export FILE [OPZIONE...]]
     dorvelle --multiply NUMEROxMOLTIPLICATORE [--export FILE [OPZIONE...]]
     dorvelle --divide NUMERO/DIVISORE [--export FILE [OPZIONE...]]
     dorvelle --sheets FILE.pdf|FILE.svg [OPZIONE...]
     dorvelle --worksheet FILE.pdf [OPZIONE...]</translation>
    </message>
    <message>
        <source>Draws Dorvelle&apos;s multiplying rods. Without arguments, opens the main window.</source>
        <translation>Disegna i bastoncini per moltiplicare di Dorvelle. Senza argomenti apre la finestra principale.</translation>
    </message>
    <message>
        <source>Qt&apos;s own standard arguments, such as a style or the session a session manager
gives, are left to Qt: the window takes them and the other uses ignore them.</source>
        <translation>Gli argomenti standard di Qt, come uno stile o la sessione che assegna un gestore di
sessioni, sono lasciati a Qt: la finestra li prende e gli altri usi li ignorano.</translation>
    </message>
    <message>
        <source>0 when done, 1 when standard output cannot be written, 2 when the arguments are wrong or the file cannot be written.</source>
        <translation>0 se fatto, 1 se l&apos;uscita standard non si può scrivere, 2 se gli argomenti sono sbagliati o il file non si può scrivere.</translation>
    </message>
    <message>
        <source>Exit status: </source>
        <translation>Codice di uscita: </translation>
    </message>
</context>
<context>
    <name>Multiplication</name>
    <message>
        <source>Type a number to multiply: 1 to %1 digits.</source>
        <translation>Scrivi un numero da moltiplicare: da 1 a %1 cifre.</translation>
    </message>
    <message>
        <source>The number may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>Il numero può avere solo le cifre da 0 a 9; %1 non è una cifra.</translation>
    </message>
    <message>
        <source>The number has %1 digits; the rods take at most %2.</source>
        <translation>Il numero ha %1 cifre; i bastoncini ne accettano al massimo %2.</translation>
    </message>
    <message>
        <source>Type a multiplier: a digit 1 to 9, or several digits.</source>
        <translation>Scrivi un moltiplicatore: una cifra da 1 a 9, o più cifre.</translation>
    </message>
    <message>
        <source>The multiplier may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>Il moltiplicatore può avere solo le cifre da 0 a 9; %1 non è una cifra.</translation>
    </message>
    <message>
        <source>The multiplier has %1 digits; at most %2 are taken.</source>
        <translation>Il moltiplicatore ha %1 cifre; se ne accettano al massimo %2.</translation>
    </message>
    <message>
        <source>The multiplier is 0; it must be 1 or more.</source>
        <translation>Il moltiplicatore è 0; deve essere 1 o più.</translation>
    </message>
    <message>
        <source>Write the multiplication as NUMBERxMULTIPLIER, for example 8563x4.</source>
        <translation>Scrivi la moltiplicazione come NUMEROxMOLTIPLICATORE, per esempio 8563x4.</translation>
    </message>
</context>
<context>
    <name>MultiplicationSteps</name>
    <message>
        <source>the index rod</source>
        <translation>il bastoncino indice</translation>
    </message>
    <message>
        <source>rod %1</source>
        <translation>bastoncino %1</translation>
    </message>
    <message>
        <source>Add the partial products: %1 x %2 = %3</source>
        <translation>Somma i prodotti parziali: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>the rods have no box for 0; write 0. </source>
        <translation>i bastoncini non hanno una casella per lo 0; scrivi 0. </translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, riga %2</translation>
    </message>
    <message>
        <source>, carry row %1</source>
        <translation>, riga del riporto %1</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>scrivi %1</translation>
    </message>
    <message>
        <source>%1 is a leading zero, not written</source>
        <translation>%1 è uno zero iniziale, non si scrive</translation>
    </message>
    <message>
        <source>, carry to row %1 of %2</source>
        <translation>, riporto alla riga %1 di %2</translation>
    </message>
    <message>
        <source>nothing more to write</source>
        <translation>non c&apos;è altro da scrivere</translation>
    </message>
    <message>
        <source>Index rod, row %1: carry %2, %3. </source>
        <translation>Bastoncino indice, riga %1: riporto %2, %3. </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>write FILE without opening a window:
  FILE.png  the picture &quot;Draw it&quot; makes, pixel for pixel
  FILE.svg  the same picture as vectors
  FILE.pdf  the page &quot;Print full rod set&quot; prints</source>
        <translation>scrive FILE senza aprire una finestra:
  FILE.png  l&apos;immagine che fa «Disegna», pixel per pixel
  FILE.svg  la stessa immagine in vettoriale
  FILE.pdf  la pagina che stampa «Stampa la serie completa»</translation>
    </message>
    <message>
        <source>%1 to %2 pixels (default %3)</source>
        <translation>da %1 a %2 pixel (predefinito %3)</translation>
    </message>
    <message>
        <source>%1 to %2 points, 0 for the automatic size (default %3);
with --sheets up to %4 points</source>
        <translation>da %1 a %2 punti, 0 per la dimensione automatica (predefinito %3);
con --sheets fino a %4 punti</translation>
    </message>
    <message>
        <source>all rods, or the rod for the digit TEXT (default all)</source>
        <translation>tutti i bastoncini, o il bastoncino della cifra TEXT (predefinito all)</translation>
    </message>
    <message>
        <source>all boxes, or the box for the index TEXT (default all)</source>
        <translation>tutte le caselle, o la casella dell&apos;indice TEXT (predefinito all)</translation>
    </message>
    <message>
        <source>A4 (the default), Letter, Legal or A3 with margins of 0.25 in,
or WxH@DPI: a printable area of exactly W x H dots at DPI dots
per inch, without margins; DPI from 1 to %1, what printers
print, and W and H at most %2 inches at DPI</source>
        <translation>A4 (predefinito), Letter, Legal o A3 con margini di 0,25 pollici,
o LxA@DPI: un&apos;area stampabile di esattamente L x A punti a DPI
punti per pollice, senza margini; DPI da 1 a %1, quello che
stampano le stampanti, e L e A al massimo %2 pollici a DPI</translation>
    </message>
    <message>
        <source>turn the page; with --sheets or --worksheet, the paper</source>
        <translation>ruota la pagina; con --sheets o --worksheet, la carta</translation>
    </message>
    <message>
        <source>multiplying, the multiplying rods (the default), or
dividing, the dividing rulers, always whole; with --sheets
also both, a set of each</source>
        <translation>multiplying, i bastoncini per moltiplicare (predefinito), o
dividing, i regoli per dividere, sempre completi; con --sheets
anche both, una serie di ciascuno</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the rods laid out for
NUMBER (1 to 40 digits), the reading path for each digit of
MULTIPLIER marked, and the product written under them; takes
--rod-width (%1 to %2) and --unit-height (%3 to %4);
without --export: prints NUMBER x MULTIPLIER = PRODUCT</source>
        <translation>con --export FILE.png o FILE.svg: i bastoncini disposti per
NUMERO (da 1 a 40 cifre), il percorso di lettura di ogni cifra del
MOLTIPLICATORE segnato e il prodotto scritto sotto; accetta
--rod-width (da %1 a %2) e --unit-height (da %3 a %4);
senza --export: scrive NUMERO x MOLTIPLICATORE = PRODOTTO</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the dividing rulers laid
out for NUMBER with the path marked, or for a longer DIVISOR
its multiplying rods and the long division; takes the same
--rod-width and --unit-height as --multiply; without --export:
prints NUMBER / DIVISOR = QUOTIENT remainder R, read off the
dividing rulers for a DIVISOR of one digit, by long division
with the multiplying rods for a longer one (each 1 to 40 digits)</source>
        <translation>con --export FILE.png o FILE.svg: i regoli per dividere disposti
per NUMERO con il percorso segnato, o per un DIVISORE più lungo i
suoi bastoncini per moltiplicare e la divisione in colonna; accetta
gli stessi --rod-width e --unit-height di --multiply; senza
--export: scrive NUMERO : DIVISORE = QUOZIENTE resto R, letto sui
regoli per un DIVISORE di una cifra, con la divisione in colonna e i
bastoncini per uno più lungo (ciascuno da 1 a 40 cifre)</translation>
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
        <translation>una serie da ritagliare, a grandezza reale su fogli di carta, con
segni di taglio, un piè di pagina e una barra di scala di 50 mm su
ogni foglio:
  FILE.pdf  tutti i fogli, uno per pagina, da stampare al 100 %
  FILE.svg  per una taglierina laser: un file per foglio (FILE-1.svg,
            FILE-2.svg, ...; un foglio solo resta FILE.svg) in tre
            livelli: «Cut», i contorni delle strisce nel colore di
            taglio; «Score», ogni linea in blu; «Engrave», le aree
            piene in nero</translation>
    </message>
    <message>
        <source>instead of --sheets: one small piece, a 50 mm square with
the settings written in it and one index rod, at the options&apos;
size and kerf, to check the scale and the kerf before a class
set is cut; takes the options of --sheets but the contents</source>
        <translation>invece di --sheets: un piccolo pezzo, un quadrato di 50 mm con le
impostazioni scritte dentro e un bastoncino indice, alla misura e
alla larghezza di taglio delle opzioni, per controllare la scala e
la larghezza di taglio prima di tagliare la serie di una classe;
accetta le opzioni di --sheets tranne il contenuto</translation>
    </message>
    <message>
        <source>problems to work with the rods, for writing by hand: a name
and date line, the problems numbered, and the kind, sizes and
seed in the footer of every page; takes --paper and --landscape
as --sheets does</source>
        <translation>esercizi da fare con i bastoncini, da scrivere a mano: una riga per
nome e data, gli esercizi numerati, e il tipo, le dimensioni e il
seme nel piè di pagina di ogni pagina; accetta --paper e --landscape
come --sheets</translation>
    </message>
    <message>
        <source>the language of the windows and of every text for this run:
de, es, fr, it, nl or pt_BR, or en for English (default: the
system&apos;s language)</source>
        <translation>la lingua delle finestre e di tutti i testi per questa esecuzione:
de, es, fr, it, nl o pt_BR, o en per l&apos;inglese (predefinita: la
lingua del sistema)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra questo testo</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>mostra la versione del programma</translation>
    </message>
    <message>
        <source>For a PNG or an SVG, the main window&apos;s settings:</source>
        <translation>Per un PNG o un SVG, le impostazioni della finestra principale:</translation>
    </message>
    <message>
        <source>For a PDF, the page:</source>
        <translation>Per un PDF, la pagina:</translation>
    </message>
    <message>
        <source>For any of the three:</source>
        <translation>Per tutti e tre:</translation>
    </message>
    <message>
        <source>With --sheets:</source>
        <translation>Con --sheets:</translation>
    </message>
    <message>
        <source>With --worksheet:</source>
        <translation>Con --worksheet:</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>--page must be %1 or WxH@DPI, not &apos;%2&apos;</source>
        <translation>--page deve essere %1 o LxA@DPI, non «%2»</translation>
    </message>
    <message>
        <source>--page %1: the resolution must be at least 1 dot per inch</source>
        <translation>--page %1: la risoluzione deve essere di almeno 1 punto per pollice</translation>
    </message>
    <message>
        <source>--page %1: a printer prints at most %2 dots per inch</source>
        <translation>--page %1: una stampante stampa al massimo %2 punti per pollice</translation>
    </message>
    <message>
        <source>--page %1: a page can be at most %2 inches wide and high</source>
        <translation>--page %1: una pagina può essere larga e alta al massimo %2 pollici</translation>
    </message>
    <message>
        <source>--page %1: the rods need a printable area of at least 78 x 47 dots</source>
        <translation>--page %1: i bastoncini richiedono un&apos;area stampabile di almeno 78 x 47 punti</translation>
    </message>
    <message>
        <source>--page %1: a PDF page cannot be exactly %2 dots at %3 dpi; the nearest sizes are %4</source>
        <translation>--page %1: una pagina PDF non può essere esattamente di %2 punti a %3 dpi; le misure più vicine sono %4</translation>
    </message>
    <message>
        <source>--page %1: no PDF page has this printable area</source>
        <translation>--page %1: nessuna pagina PDF ha quest&apos;area stampabile</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La stampante scelta non è valida</translation>
    </message>
    <message>
        <source>The PDF page could not be completed</source>
        <translation>Non è stato possibile completare la pagina PDF</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: a size cannot be negative</source>
        <translation>L&apos;immagine sarebbe di %1 pixel: una dimensione non può essere negativa</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is empty</source>
        <translation>L&apos;immagine sarebbe di %1 pixel: è vuota</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is too large</source>
        <translation>L&apos;immagine sarebbe di %1 pixel: è troppo grande</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels: a PNG file can be at most %3 pixels wide and %3 high</source>
        <translation>L&apos;immagine sarebbe di %1 x %2 pixel: un file PNG può essere largo al massimo %3 pixel e alto %3</translation>
    </message>
    <message>
        <source>the PNG encoder refused the picture</source>
        <translation>il codificatore PNG ha rifiutato l&apos;immagine</translation>
    </message>
    <message>
        <source>the drawing cannot begin</source>
        <translation>il disegno non può cominciare</translation>
    </message>
    <message>
        <source>Cannot write %1: the name must end in .png, .svg or .pdf</source>
        <translation>Impossibile scrivere %1: il nome deve finire in .png, .svg o .pdf</translation>
    </message>
</context>
<context>
    <name>PracticeSettings</name>
    <message>
        <source>what the problems ask</source>
        <translation>che cosa chiedono gli esercizi</translation>
    </message>
    <message>
        <source>the digits of the number multiplied or divided</source>
        <translation>le cifre del numero moltiplicato o diviso</translation>
    </message>
    <message>
        <source>the digits of the multiplier (one digit: 2 to 9), or of the divisor, at most 3</source>
        <translation>le cifre del moltiplicatore (una cifra: da 2 a 9), o del divisore, al massimo 3</translation>
    </message>
    <message>
        <source>the problems on a worksheet</source>
        <translation>gli esercizi di una scheda</translation>
    </message>
    <message>
        <source>the series of problems: the same seed and sizes give the same problems</source>
        <translation>la serie di esercizi: lo stesso seme e le stesse dimensioni danno gli stessi esercizi</translation>
    </message>
    <message>
        <source>where the answers go (on pages after the problems, in FILE-key.pdf, or nowhere)</source>
        <translation>dove vanno le soluzioni (su pagine dopo gli esercizi, in FILE-key.pdf, o da nessuna parte)</translation>
    </message>
    <message>
        <source>the worksheet&apos;s paper: A4, Letter, Legal, A3 or WxHmm</source>
        <translation>la carta della scheda: A4, Letter, Legal, A3 o LxAmm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>ruota la carta</translation>
    </message>
    <message>
        <source>the rods on the screen, or hidden for a set on the desk</source>
        <translation>i bastoncini sullo schermo, o nascosti per una serie sul banco</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(predefinito %1)</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>deve essere un numero intero da %1 a %2, non «%3»</translation>
    </message>
    <message>
        <source>must be %1, not &apos;%2&apos;</source>
        <translation>deve essere %1, non «%2»</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not %3</source>
        <translation>deve essere un numero intero da %1 a %2, non %3</translation>
    </message>
    <message>
        <source>must be 1 to %1 for a divisor, not %2</source>
        <translation>deve essere da 1 a %1 per un divisore, non %2</translation>
    </message>
    <message>
        <source>must be at least the divisor&apos;s %1 digits, not %2, so that the quotient is not 0</source>
        <translation>deve avere almeno le %1 cifre del divisore, non %2, perché il quoziente non sia 0</translation>
    </message>
    <message>
        <source>must be at most %1: there are no more different problems of these sizes, not %2</source>
        <translation>deve essere al massimo %1: non ci sono altri esercizi diversi di queste dimensioni, non %2</translation>
    </message>
    <message>
        <source>Multiplication of %1-digit numbers by %2-digit multipliers</source>
        <translation>Moltiplicazione di numeri di %1 cifre per moltiplicatori di %2 cifre</translation>
    </message>
    <message>
        <source>Division of %1-digit numbers by %2-digit divisors</source>
        <translation>Divisione di numeri di %1 cifre per divisori di %2 cifre</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, seme %2</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 x %2</source>
        <translation>Bastoncini per moltiplicare di Dorvelle - %1 x %2</translation>
    </message>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 / %2</source>
        <translation>Bastoncini per moltiplicare di Dorvelle - %1 : %2</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Al momento non è scelta nessuna stampante predefinita</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The print service cannot be reached: %1</source>
        <translation>Il servizio di stampa non è raggiungibile: %1</translation>
    </message>
    <message>
        <source>Printer selected is not valid
%1</source>
        <translation>La stampante scelta non è valida
%1</translation>
    </message>
    <message>
        <source>The print service at %1 cannot be reached.</source>
        <translation>Il servizio di stampa su %1 non è raggiungibile.</translation>
    </message>
    <message>
        <source>The page was not printed on %1
%2</source>
        <translation>La pagina non è stata stampata su %1
%2</translation>
    </message>
</context>
<context>
    <name>RodParts</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: the row its triangle points at, %3, leaves the range of 32-bit positions</source>
        <translation>La casella della cifra %1 per il moltiplicatore %2 non si può disegnare: la riga a cui punta il suo triangolo, %3, esce dall&apos;intervallo delle posizioni a 32 bit</translation>
    </message>
</context>
<context>
    <name>RodPrinting</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La stampante scelta non è valida</translation>
    </message>
</context>
<context>
    <name>RodReading</name>
    <message>
        <source>A reading takes one multiplier digit, 0 to 9.</source>
        <translation>Una lettura prende una sola cifra del moltiplicatore, da 0 a 9.</translation>
    </message>
    <message>
        <source>The rods are made for the digits 0 to 9 only.</source>
        <translation>I bastoncini sono fatti solo per le cifre da 0 a 9.</translation>
    </message>
</context>
<context>
    <name>SheetDigits</name>
    <message>
        <source>digits a person can read, %1 mm high</source>
        <translation>cifre leggibili alte %1 mm</translation>
    </message>
    <message>
        <source>A unit height of %1 mm is too small for %2; the smallest that works is %3 mm</source>
        <translation>Un&apos;altezza della riga di %1 mm è troppo piccola per %2; la più piccola che va bene è %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide leaves too narrow columns for %2; the narrowest that works is %3 mm</source>
        <translation>Un bastoncino largo %1 mm lascia colonne troppo strette per %2; il più stretto che va bene misura %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide with a unit height of %2 mm has no room for %3; give a font size</source>
        <translation>Un bastoncino largo %1 mm con un&apos;altezza della riga di %2 mm non ha spazio per %3; indica una dimensione del carattere</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>%1 mm: measure it to check the scale</source>
        <translation>%1 mm: misurala per controllare la scala</translation>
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
        <translation>Bastoncini per moltiplicare di Dorvelle - %1</translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Una pagina PDF non può avere questa carta</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>Il PDF non può cominciare</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>Il PDF non può prendere un&apos;altra pagina</translation>
    </message>
    <message>
        <source>The PDF of the sheets could not be completed</source>
        <translation>Non è stato possibile completare il PDF dei fogli</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>A4 (the default), Letter, Legal, A3 or WxHmm, e.g. 300x200mm</source>
        <translation>A4 (predefinito), Letter, Legal, A3 o LxAmm, per es. 300x200mm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>ruota la carta</translation>
    </message>
    <message>
        <source>the margins (default %1)</source>
        <translation>i margini (predefinito %1)</translation>
    </message>
    <message>
        <source>the width of each strip (default %1)</source>
        <translation>la larghezza di ogni striscia (predefinito %1)</translation>
    </message>
    <message>
        <source>the height of one unit row (default %1); a rod has 46 rows,
a dividing ruler 45, and must fit the sheet whole</source>
        <translation>l&apos;altezza di una riga (predefinito %1); un bastoncino ha 46 righe,
un regolo per dividere 45, e deve stare intero sul foglio</translation>
    </message>
    <message>
        <source>the digits&apos; size, 1 to %3 points; 0 picks it from the unit
height (default %1)</source>
        <translation>la dimensione delle cifre, da 1 a %3 punti; 0 la sceglie in base
all&apos;altezza della riga (predefinito %1)</translation>
    </message>
    <message>
        <source>N complete sets, %2 to %3 (default %1)</source>
        <translation>N serie complete, da %2 a %3 (predefinito %1)</translation>
    </message>
    <message>
        <source>instead of --sets: for each digit as many rods as the most it
appears in one of the numbers, and one index rod (for the
dividing set its divisor and remainder rulers)</source>
        <translation>invece di --sets: per ogni cifra tanti bastoncini quante volte al
massimo compare in uno dei numeri, e un bastoncino indice (per la
serie per dividere i suoi regoli del divisore e del resto)</translation>
    </message>
    <message>
        <source>one more copy of every rod</source>
        <translation>una copia in più di ogni bastoncino</translation>
    </message>
    <message>
        <source>multiplying (the default), dividing or both</source>
        <translation>multiplying (predefinito), dividing o both</translation>
    </message>
    <message>
        <source>with --sets: each set starts on a sheet of its own</source>
        <translation>con --sets: ogni serie comincia su un foglio a sé</translation>
    </message>
    <message>
        <source>the space between strips (default %1); 0: the strips abut
and neighbours share one cut, spaced by the kerf</source>
        <translation>lo spazio tra le strisce (predefinito %1); 0: le strisce si
toccano e le vicine condividono un taglio, distanziate della
larghezza di taglio</translation>
    </message>
    <message>
        <source>thin lines round every strip instead of marks at its corners</source>
        <translation>linee sottili intorno a ogni striscia invece di segni agli angoli</translation>
    </message>
    <message>
        <source>the cut outlines&apos; colour in an SVG (default %1)</source>
        <translation>il colore dei contorni di taglio in un SVG (predefinito %1)</translation>
    </message>
    <message>
        <source>the laser&apos;s kerf: an SVG&apos;s cut outlines grow by half of it,
so that every strip comes out at its true size (default %1);
less than the gutter</source>
        <translation>la larghezza di taglio del laser: i contorni di taglio di un SVG
crescono della sua metà, perché ogni striscia esca a grandezza
reale (predefinito %1); meno della spaziatura</translation>
    </message>
    <message>
        <source>in an SVG, digits, triangles and wedges as filled areas to
engrave (fill, the default) or as outlines to score (lines)</source>
        <translation>in un SVG, cifre, triangoli e cunei come aree piene da incidere
(fill, predefinito) o come contorni da marcare (lines)</translation>
    </message>
    <message>
        <source>The %1 must be from %2 to %3 mm, not %4</source>
        <translation>%1: da %2 a %3 mm, non %4</translation>
    </message>
    <message>
        <source>The paper must be %1 or WIDTHxHEIGHTmm, not &quot;%2&quot;</source>
        <translation>La carta deve essere %1 o LARGHEZZAxALTEZZAmm, non «%2»</translation>
    </message>
    <message>
        <source>paper&apos;s width</source>
        <translation>Larghezza della carta</translation>
    </message>
    <message>
        <source>paper&apos;s height</source>
        <translation>Altezza della carta</translation>
    </message>
    <message>
        <source>The cut colour must be #RRGGBB, not &quot;%1&quot;</source>
        <translation>Il colore di taglio deve essere #RRGGBB, non «%1»</translation>
    </message>
    <message>
        <source>The engraving must be fill or lines, not &apos;%1&apos;</source>
        <translation>L&apos;incisione deve essere fill o lines, non «%1»</translation>
    </message>
    <message>
        <source>Give at least one number</source>
        <translation>Scrivi almeno un numero</translation>
    </message>
    <message>
        <source>Give at most %1 numbers, not %2</source>
        <translation>Scrivi al massimo %1 numeri, non %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of the digits 0 to 9</source>
        <translation>«%1» non è un numero fatto di cifre da 0 a 9</translation>
    </message>
    <message>
        <source>A number has at most %1 digits, not %2</source>
        <translation>Un numero ha al massimo %1 cifre, non %2</translation>
    </message>
    <message>
        <source>The number of sets must be from %1 to %2, not %3</source>
        <translation>Il numero di serie deve andare da %1 a %2, non %3</translation>
    </message>
    <message>
        <source>rod width</source>
        <translation>Larghezza del bastoncino</translation>
    </message>
    <message>
        <source>unit height</source>
        <translation>Altezza della riga</translation>
    </message>
    <message>
        <source>The font size must be from %1 (automatic) to %2 points, not %3</source>
        <translation>La dimensione del carattere deve andare da %1 (automatica) a %2 punti, non %3</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>kerf</source>
        <translation>Larghezza di taglio</translation>
    </message>
</context>
<context>
    <name>SheetSvg</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1, %2</source>
        <translation>Bastoncini per moltiplicare di Dorvelle - %1, %2</translation>
    </message>
    <message>
        <source>Made by Dorvelle&apos;s Multiplying Rods for a laser cutter: %1; rod width %2 mm; unit height %3 mm; kerf %4 mm; cut colour %5; engraving %6; sheet %7 of %8; paper %9 (%10 x %11 mm)</source>
        <translation>Fatto con i bastoncini per moltiplicare di Dorvelle per una taglierina laser: %1; larghezza del bastoncino %2 mm; altezza della riga %3 mm; larghezza di taglio %4 mm; colore di taglio %5; incisione %6; foglio %7 di %8; carta %9 (%10 x %11 mm)</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>piena</translation>
    </message>
    <message>
        <source>as lines only</source>
        <translation>solo a linee</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 orizzontale</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened for the window (--export needs none)</source>
        <translation>non è stato possibile aprire uno schermo per la finestra (--export non ne ha bisogno)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Si è verificato un errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TArguments</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è dato più di una volta</translation>
    </message>
    <message>
        <source>--language must be a language code such as de or pt_BR, not &apos;%1&apos;</source>
        <translation>--language deve essere un codice di lingua come de o pt_BR, non «%1»</translation>
    </message>
    <message>
        <source>--set must be multiplying, dividing or both, not &apos;%1&apos;</source>
        <translation>--set deve essere multiplying, dividing o both, non «%1»</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 non vale per %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 e %2 non si possono dare insieme</translation>
    </message>
    <message>
        <source>%1 needs a command; see --help</source>
        <translation>%1 richiede un comando; vedi --help</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the commands an option needs</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the commands an option needs</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 needs %2; see --help</source>
        <translation>%1 richiede %2; vedi --help</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un collegamento simbolico</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non un file normale</translation>
    </message>
    <message>
        <source>%1 %2, not a regular file; it is left as it is</source>
        <translation>%1 %2, non un file normale; resta com&apos;è</translation>
    </message>
    <message>
        <source>it leads to</source>
        <translation>porta a</translation>
    </message>
    <message>
        <source>it is</source>
        <translation>è</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder where only a file&apos;s owner may replace it; it is left as it is</source>
        <translation>appartiene a un altro utente in una cartella dove solo il proprietario di un file può sostituirlo; resta com&apos;è</translation>
    </message>
    <message>
        <source>it is marked as a file that cannot be changed (immutable or append-only); it is left as it is</source>
        <translation>è segnato come file che non si può cambiare (immutabile o solo in aggiunta); resta com&apos;è</translation>
    </message>
    <message>
        <source>it changed while it was being written</source>
        <translation>è cambiato mentre veniva scritto</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 deve essere un numero intero da %2 a %3, non «%4»</translation>
    </message>
    <message>
        <source>No font with the digits 0 to 9 is installed, so the rods cannot be written; install one (such as Liberation Sans) and try again</source>
        <translation>Non è installato nessun carattere con le cifre da 0 a 9, quindi i bastoncini non si possono scrivere; installane uno (come Liberation Sans) e riprova</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossibile scrivere sull&apos;uscita standard: %1</translation>
    </message>
    <message>
        <source>--export %1: the file name must end in .png, .svg or .pdf</source>
        <translation>--export %1: il nome del file deve finire in .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>--%1 does not apply to a PDF: the printed page takes its measures from the page</source>
        <translation>--%1 non vale per un PDF: la pagina stampata prende le misure dalla pagina</translation>
    </message>
    <message>
        <source>--%1 applies only to a PDF</source>
        <translation>--%1 vale solo per un PDF</translation>
    </message>
    <message>
        <source>--set both applies only to --sheets: an export holds one set</source>
        <translation>--set both vale solo per --sheets: un&apos;esportazione contiene una sola serie</translation>
    </message>
    <message>
        <source>--%1 does not apply to the dividing set: it is always drawn whole</source>
        <translation>--%1 non vale per la serie per dividere: è sempre disegnata intera</translation>
    </message>
    <message>
        <source>%1 writes a PNG or an SVG, not a PDF</source>
        <translation>%1 scrive un PNG o un SVG, non un PDF</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avviso: %1</translation>
    </message>
</context>
<context>
    <name>TDivideDialog</name>
    <message>
        <source>Divide a number</source>
        <translation>Dividi un numero</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisione</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>divisore</translation>
    </message>
    <message>
        <source>&amp;Divisor:</source>
        <translation>&amp;Divisore:</translation>
    </message>
</context>
<context>
    <name>TFileSet</name>
    <message>
        <source>%1 was written, the other files are left as they were</source>
        <translation>%1 è stato scritto, gli altri file restano com&apos;erano</translation>
    </message>
    <message>
        <source>%1 and %2 were written, the other files are left as they were</source>
        <translation>%1 e %2 sono stati scritti, gli altri file restano com&apos;erano</translation>
    </message>
    <message>
        <source>%1 to %2 were written, the other files are left as they were</source>
        <translation>Da %1 a %2 sono stati scritti, gli altri file restano com&apos;erano</translation>
    </message>
    <message>
        <source>Cannot remove %1: it changed while the new files were being written</source>
        <translation>Impossibile eliminare %1: è cambiato mentre venivano scritti i nuovi file</translation>
    </message>
    <message>
        <source>Every new file is written, but %1 cannot be removed: %2</source>
        <translation>Tutti i nuovi file sono scritti, ma %1 non si può eliminare: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it leads to the same file as %2</source>
        <translation>Impossibile scrivere %1: porta allo stesso file di %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Full set of rods</source>
        <translation>Serie completa di bastoncini</translation>
    </message>
    <message>
        <source>Box %1 of every rod</source>
        <translation>Casella %1 di ogni bastoncino</translation>
    </message>
    <message>
        <source>Every box of rod %1</source>
        <translation>Ogni casella del bastoncino %1</translation>
    </message>
    <message>
        <source>Box %1 of rod %2</source>
        <translation>Casella %1 del bastoncino %2</translation>
    </message>
    <message>
        <source>%1, rod width %2, unit height %3</source>
        <translation>%1, larghezza del bastoncino %2, altezza della riga %3</translation>
    </message>
    <message>
        <source>To use Dorvelle&apos;s Rods to multiply, print a set of rods on havy paper and cut them into </source>
        <translation>Per moltiplicare con i bastoncini di Dorvelle, stampa una serie di bastoncini su carta spessa e ritagliala in </translation>
    </message>
    <message>
        <source>separate strips. </source>
        <translation>strisce separate. </translation>
    </message>
    <message>
        <source>Here&apos;s an example of how to multiply 8563 by 4.  First, arrange the Index, 8,5,6 and 3 </source>
        <translation>Ecco un esempio di come moltiplicare 8563 per 4. Prima metti in fila il bastoncino indice e i bastoncini 8, 5, 6 e 3 </translation>
    </message>
    <message>
        <source>rods from left to right. </source>
        <translation>da sinistra a destra. </translation>
    </message>
    <message>
        <source>Now, starting at the right-most rod, the &quot;3&quot; rod,  move down to the &quot;4&apos; row </source>
        <translation>Ora, partendo dal bastoncino più a destra, il bastoncino «3», scendi fino alla riga «4» </translation>
    </message>
    <message>
        <source>(indicated by the index rod).  The topmost number at this intersection point is &quot;2&quot; </source>
        <translation>(indicata dal bastoncino indice). Il numero in alto in quel punto è «2» </translation>
    </message>
    <message>
        <source>and is the rightmost number in the answer.  Now starting with this position, simply </source>
        <translation>ed è la cifra più a destra del risultato. Partendo da questa posizione, basta </translation>
    </message>
    <message>
        <source>follow the &quot;arrows&quot; to the left to produce the answer,  34252.</source>
        <translation>seguire le «frecce» verso sinistra per ottenere il risultato, 34252.</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Salva l&apos;immagine come...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia l&apos;immagine</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Anteprima di stampa...</translation>
    </message>
    <message>
        <source>Multiply a number...</source>
        <translation>Moltiplica un numero...</translation>
    </message>
    <message>
        <source>Draw division set</source>
        <translation>Disegna la serie per dividere</translation>
    </message>
    <message>
        <source>Print division set...</source>
        <translation>Stampa la serie per dividere...</translation>
    </message>
    <message>
        <source>Divide a number...</source>
        <translation>Dividi un numero...</translation>
    </message>
    <message>
        <source>Make a set...</source>
        <translation>Prepara una serie...</translation>
    </message>
    <message>
        <source>Practise...</source>
        <translation>Esercitati...</translation>
    </message>
    <message>
        <source>How to use the rods</source>
        <translation>Come usare i bastoncini</translation>
    </message>
    <message>
        <source>How to read the sample</source>
        <translation>Come leggere l&apos;esempio</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Total rod size is %1 X %2</source>
        <translation>Misura totale di un bastoncino: %1 X %2</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press &quot;Draw it&quot; first</source>
        <translation>Non c&apos;è ancora un&apos;immagine da salvare: premi prima «Disegna»</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salva l&apos;immagine come</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF page with a full set (*.pdf)</source>
        <translation>Pagina PDF con una serie completa (*.pdf)</translation>
    </message>
    <message>
        <source>Full dividing set, rod width %1, unit height %2</source>
        <translation>Serie completa per dividere, larghezza del bastoncino %1, altezza della riga %2</translation>
    </message>
    <message>
        <source>Usage sample: %1 x %2 = %3, rod width %4, unit height %5</source>
        <translation>Esempio: %1 × %2 = %3, larghezza del bastoncino %4, altezza della riga %5</translation>
    </message>
</context>
<context>
    <name>TForm1Description</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods</source>
        <translation>Bastoncini per moltiplicare di Dorvelle</translation>
    </message>
    <message>
        <source>Font size (0=Auto)</source>
        <translation>Dimensione carattere (0=auto)</translation>
    </message>
    <message>
        <source>Rod Size (pixels)</source>
        <translation>Misura dei bastoncini (pixel)</translation>
    </message>
    <message>
        <source>Rod Width</source>
        <translation>Larghezza del bastoncino</translation>
    </message>
    <message>
        <source>Unit Box Height</source>
        <translation>Altezza della casella</translation>
    </message>
    <message>
        <source>Draw it</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Print full rod set</source>
        <translation>Stampa la serie completa</translation>
    </message>
    <message>
        <source>Background Info</source>
        <translation>Un po&apos; di storia</translation>
    </message>
    <message>
        <source>Usage sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Digit (which rod)</source>
        <translation>Cifra (quale bastoncino)</translation>
    </message>
    <message>
        <source>Single  rod for #</source>
        <translation>Un solo bastoncino per #</translation>
    </message>
    <message>
        <source>All rods (0-9)</source>
        <translation>Tutti i bastoncini (0-9)</translation>
    </message>
    <message>
        <source>Index (vertical position)</source>
        <translation>Indice (posizione verticale)</translation>
    </message>
    <message>
        <source>Single box for #</source>
        <translation>Una sola casella per #</translation>
    </message>
    <message>
        <source>All boxes (1-9)</source>
        <translation>Tutte le caselle (1-9)</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>History of the rods</source>
        <translation>Storia dei bastoncini</translation>
    </message>
    <message>
        <source>Rods for multiplication, for division and even for the extraction of square roots</source>
        <translation>Bastoncini per la moltiplicazione, per la divisione e perfino per l&apos;estrazione di radici quadrate</translation>
    </message>
    <message>
        <source>were described in a book published in 1617 by the inventor of logarithms, one of</source>
        <translation>furono descritti in un libro pubblicato nel 1617 dall&apos;inventore dei logaritmi, uno dei</translation>
    </message>
    <message>
        <source>several devices he made to take the labour out of multiplying and dividing. The</source>
        <translation>vari strumenti che ideò per togliere fatica alla moltiplicazione e alla divisione. I</translation>
    </message>
    <message>
        <source>rods stayed in use for a long time afterwards, and became a favourite way of</source>
        <translation>bastoncini rimasero in uso a lungo e divennero un modo molto amato per</translation>
    </message>
    <message>
        <source>showing school pupils how multiplication works.</source>
        <translation>mostrare agli alunni come funziona la moltiplicazione.</translation>
    </message>
    <message>
        <source>At the end of the 1800s two Frenchmen, a civil engineer and a mathematician,</source>
        <translation>Alla fine dell&apos;Ottocento due francesi, un ingegnere civile e un matematico,</translation>
    </message>
    <message>
        <source>improved on those rods. Their set of rulers allows both multiplication and</source>
        <translation>perfezionarono quei bastoncini. La loro serie di regoli permette sia la moltiplicazione sia</translation>
    </message>
    <message>
        <source>division without adding up the digits in the parallelograms of the older rods:</source>
        <translation>la divisione senza sommare le cifre nei parallelogrammi dei vecchi bastoncini:</translation>
    </message>
    <message>
        <source>the answer is read straight off the rulers, one digit per rod.</source>
        <translation>il risultato si legge direttamente sui regoli, una cifra per regolo.</translation>
    </message>
    <message>
        <source>The current implementation handles only multiplication.</source>
        <translation>La versione attuale tratta solo la moltiplicazione.</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>STORIA</translation>
    </message>
</context>
<context>
    <name>TInfoFormDescription</name>
    <message>
        <source>Dorvelle&apos;s Rods</source>
        <translation>Bastoncini di Dorvelle</translation>
    </message>
</context>
<context>
    <name>TLessonView</name>
    <message>
        <source>Lesson</source>
        <translation>Lezione</translation>
    </message>
</context>
<context>
    <name>TMultiplyDialog</name>
    <message>
        <source>Multiply a number</source>
        <translation>Moltiplica un numero</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>moltiplicazione</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>moltiplicatore</translation>
    </message>
    <message>
        <source>&amp;Multiplier:</source>
        <translation>&amp;Moltiplicatore:</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>the %1, digit %2 from the right</source>
        <translation>il %1, cifra %2 da destra</translation>
    </message>
    <message>
        <source>one digit missing on the left</source>
        <translation>manca una cifra a sinistra</translation>
    </message>
    <message>
        <source>%1 digits missing on the left</source>
        <translation>mancano %1 cifre a sinistra</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Show the r&amp;ods</source>
        <translation>Mostra i &amp;bastoncini</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>C&amp;omincia</translation>
    </message>
    <message>
        <source>A new series of problems from this seed</source>
        <translation>Una nuova serie di esercizi da questo seme</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>Nuo&amp;vo seme</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>Bastoncini</translation>
    </message>
    <message>
        <source>&amp;Remainder:</source>
        <translation>&amp;Resto:</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controlla</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Riscontro</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>R&amp;iprova</translation>
    </message>
    <message>
        <source>Ne&amp;xt problem</source>
        <translation>Esercizio s&amp;uccessivo</translation>
    </message>
    <message>
        <source>M&amp;ake a worksheet...</source>
        <translation>Prep&amp;ara una scheda...</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Digits of the &amp;number:</source>
        <translation>Cifre del &amp;numero:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;eme:</translation>
    </message>
    <message>
        <source>Digits of the &amp;divisor:</source>
        <translation>Cifre del &amp;divisore:</translation>
    </message>
    <message>
        <source>Digits of the &amp;multiplier:</source>
        <translation>Cifre del &amp;moltiplicatore:</translation>
    </message>
    <message>
        <source>&amp;Quotient:</source>
        <translation>&amp;Quoziente:</translation>
    </message>
    <message>
        <source>&amp;Product:</source>
        <translation>&amp;Prodotto:</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>Quoziente</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>No problems: %1 %2.</source>
        <translation>Nessun esercizio: %1 %2.</translation>
    </message>
    <message>
        <source>Problem %1: %2 =</source>
        <translation>Esercizio %1: %2 =</translation>
    </message>
    <message>
        <source>The rods for %1</source>
        <translation>I bastoncini per %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bravo!</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Esatto!</translation>
    </message>
    <message>
        <source>Good reading!</source>
        <translation>Letto bene!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Ottimo!</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <translation>Giusti: %1 su %2</translation>
    </message>
    <message>
        <source> remainder </source>
        <translation> resto </translation>
    </message>
    <message>
        <source>the remainder %1</source>
        <translation>il resto %1</translation>
    </message>
    <message>
        <source>Your answer, wrong: %1</source>
        <translation>La tua risposta, sbagliata: %1</translation>
    </message>
    <message>
        <source>Not yet: %1. The reading from the first wrong digit is below; step through it, then try again or go on.</source>
        <translation>Non ancora: %1. Qui sotto c&apos;è la lettura dalla prima cifra sbagliata; percorrila passo per passo, poi riprova o vai avanti.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Passo %1 di %2: %3</translation>
    </message>
    <message>
        <source>The whole reading: %1</source>
        <translation>Tutta la lettura: %1</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Pagina intera</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Larghezza pagina</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Imposta pagina...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
</context>
<context>
    <name>TSheetArguments</name>
    <message>
        <source>--%1 must be millimetres like 5.5 (at most two places after the point), not &apos;%2&apos;</source>
        <translation>--%1 deve essere in millimetri come 5.5 o 5,5 (al massimo due decimali), non «%2»</translation>
    </message>
    <message>
        <source>--%1 must be a whole number, not &apos;%2&apos;</source>
        <translation>--%1 deve essere un numero intero, non «%2»</translation>
    </message>
    <message>
        <source>Sheets are written with --sheets FILE; see --help</source>
        <translation>I fogli si scrivono con --sheets FILE; vedi --help</translation>
    </message>
    <message>
        <source>--%1 %2: the file name must end in .pdf or .svg</source>
        <translation>--%1 %2: il nome del file deve finire in .pdf o .svg</translation>
    </message>
    <message>
        <source>--%1 applies only to an SVG: a PDF has no cut outlines</source>
        <translation>--%1 vale solo per un SVG: un PDF non ha contorni di taglio</translation>
    </message>
    <message>
        <source>%1 is not given and its default, %2, does not fit: %3</source>
        <translation>%1 non è dato e il suo valore predefinito, %2, non va bene: %3</translation>
    </message>
</context>
<context>
    <name>TSheetFiles</name>
    <message>
        <source>%1 has the name of a sheet but was not written by this program; it is left as it is</source>
        <translation>%1 ha il nome di un foglio ma non è stato scritto da questo programma; resta com&apos;è</translation>
    </message>
    <message>
        <source>%1 have the names of sheets but were not written by this program; they are left as they are</source>
        <translation>%1 hanno i nomi di fogli ma non sono stati scritti da questo programma; restano come sono</translation>
    </message>
</context>
<context>
    <name>TSheetLayout</name>
    <message>
        <source>Multiplying set</source>
        <translation>Serie per moltiplicare</translation>
    </message>
    <message>
        <source>Dividing set</source>
        <translation>Serie per dividere</translation>
    </message>
    <message>
        <source>Multiplying and dividing sets</source>
        <translation>Serie per moltiplicare e per dividere</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>, one extra copy</source>
        <translation>, una copia in più</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Rod %1</source>
        <translation>Bastoncino %1</translation>
    </message>
    <message>
        <source>Divisor ruler</source>
        <translation>Regolo del divisore</translation>
    </message>
    <message>
        <source>Ruler %1</source>
        <translation>Regolo %1</translation>
    </message>
    <message>
        <source>Remainder ruler</source>
        <translation>Regolo del resto</translation>
    </message>
    <message>
        <source>Margins of %1 mm leave too little of a %2 x %3 mm sheet</source>
        <translation>Margini di %1 mm lasciano troppo poco di un foglio di %2 x %3 mm</translation>
    </message>
    <message>
        <source>Cut marks need a gutter of at least %1 mm; choose a wider gutter, cut lines or a gutter of 0 to share the cuts</source>
        <translation>I segni di taglio richiedono una spaziatura di almeno %1 mm; scegli una spaziatura più larga, linee di taglio o una spaziatura di 0 per condividere i tagli</translation>
    </message>
    <message>
        <source>Cut lines need a gutter of at least %1 mm, or a gutter of 0 to share the cuts</source>
        <translation>Le linee di taglio richiedono una spaziatura di almeno %1 mm, o una spaziatura di 0 per condividere i tagli</translation>
    </message>
    <message>
        <source>A kerf of %1 mm makes the cut outlines of neighbouring strips touch across a gutter of %2 mm; the largest kerf that fits is %3 mm, or a gutter of 0 shares the cuts</source>
        <translation>Una larghezza di taglio di %1 mm fa toccare i contorni di strisce vicine attraverso una spaziatura di %2 mm; la larghezza di taglio più grande che va bene è %3 mm, oppure una spaziatura di 0 condivide i tagli</translation>
    </message>
    <message>
        <source>A kerf of %1 mm grows the cut outlines out of the printable area; the largest kerf that fits is %2 mm</source>
        <translation>Una larghezza di taglio di %1 mm fa uscire i contorni di taglio dall&apos;area stampabile; la larghezza di taglio più grande che va bene è %2 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide does not fit the %2 mm across the sheet; the widest that fits is %3 mm</source>
        <translation>Un bastoncino largo %1 mm non sta nei %2 mm della larghezza del foglio; il più largo che ci sta misura %3 mm</translation>
    </message>
    <message>
        <source>A rod of %1 rows %2 mm high does not fit the %3 mm the sheet leaves; the largest unit height that fits is %4 mm</source>
        <translation>Un bastoncino di %1 righe alte %2 mm non sta nei %3 mm che lascia il foglio; l&apos;altezza di riga più grande che ci sta è %4 mm</translation>
    </message>
    <message>
        <source>No rod fits the %1 mm the sheet leaves: a rod of %2 rows needs %3 mm at the smallest unit height, %4 mm</source>
        <translation>Nessun bastoncino sta nei %1 mm che lascia il foglio: un bastoncino di %2 righe richiede %3 mm con l&apos;altezza della riga più piccola, %4 mm</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Foglio %1 di %2</translation>
    </message>
    <message>
        <source>Print at 100% (actual size)</source>
        <translation>Stampa al 100 % (dimensione reale)</translation>
    </message>
    <message>
        <source>The calibration piece, an index rod and a %1 mm square, does not fit the sheet</source>
        <translation>Il pezzo di calibrazione, un bastoncino indice e un quadrato di %1 mm, non sta sul foglio</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Calibration piece</source>
        <translation>Pezzo di calibrazione</translation>
    </message>
    <message>
        <source>Square %1 x %1 mm</source>
        <translation>Quadrato di %1 x %1 mm</translation>
    </message>
    <message>
        <source>Rod width %1 mm</source>
        <translation>Larghezza del bastoncino %1 mm</translation>
    </message>
    <message>
        <source>Unit height %1 mm</source>
        <translation>Altezza della riga %1 mm</translation>
    </message>
    <message>
        <source>Kerf %1 mm</source>
        <translation>Larghezza di taglio %1 mm</translation>
    </message>
    <message>
        <source>Gutter %1 mm</source>
        <translation>Spaziatura %1 mm</translation>
    </message>
    <message>
        <source>Cut colour %1</source>
        <translation>Colore di taglio %1</translation>
    </message>
    <message>
        <source>%1, 1 copy</source>
        <translation>%1, 1 copia</translation>
    </message>
    <message>
        <source>%1, %2 copies</source>
        <translation>%1, %2 copie</translation>
    </message>
</context>
<context>
    <name>TSheetsDialog</name>
    <message>
        <source>Make a set</source>
        <translation>Prepara una serie</translation>
    </message>
    <message>
        <source>Multiplying</source>
        <translation>Per moltiplicare</translation>
    </message>
    <message>
        <source>Dividing</source>
        <translation>Per dividere</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Complete s&amp;ets</source>
        <translation>Se&amp;rie complete</translation>
    </message>
    <message>
        <source>Rods for these &amp;numbers</source>
        <translation>Bastoncini per &amp;questi numeri</translation>
    </message>
    <message>
        <source>C&amp;ontents:</source>
        <translation>Conten&amp;uto:</translation>
    </message>
    <message>
        <source>One e&amp;xtra copy of every rod</source>
        <translation>U&amp;na copia in più di ogni bastoncino</translation>
    </message>
    <message>
        <source>Each set on a sheet of &amp;its own</source>
        <translation>Ogni serie su un &amp;foglio a sé</translation>
    </message>
    <message>
        <source>Rod &amp;width (mm):</source>
        <translation>&amp;Larghezza del bastoncino (mm):</translation>
    </message>
    <message>
        <source>&amp;Unit height (mm):</source>
        <translation>Alte&amp;zza della riga (mm):</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>&amp;Font size (points):</source>
        <translation>Dimensione del &amp;carattere (punti):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Custom paper width (mm)</source>
        <translation>Larghezza della carta personalizzata (mm)</translation>
    </message>
    <message>
        <source>Custom paper height (mm)</source>
        <translation>Altezza della carta personalizzata (mm)</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>C&amp;arta:</translation>
    </message>
    <message>
        <source>&amp;Margins (mm):</source>
        <translation>&amp;Margini (mm):</translation>
    </message>
    <message>
        <source>&amp;Gutter (mm):</source>
        <translation>&amp;Spaziatura (mm):</translation>
    </message>
    <message>
        <source>T&amp;hin cut lines instead of cut marks</source>
        <translation>Linee di taglio so&amp;ttili invece dei segni di taglio</translation>
    </message>
    <message>
        <source>&amp;Cut colour (SVG):</source>
        <translation>Colore di ta&amp;glio (SVG):</translation>
    </message>
    <message>
        <source>&amp;Kerf (mm, SVG):</source>
        <translation>Larg&amp;hezza di taglio (mm, SVG):</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Digits, triangles and wedges as filled areas to engrave, or as outlines to score: the whole sheet as vector work</source>
        <translation>Cifre, triangoli e cunei come aree piene da incidere, o come contorni da marcare: tutto il foglio come lavoro vettoriale</translation>
    </message>
    <message>
        <source>Engra&amp;ving (SVG):</source>
        <translation>&amp;Incisione (SVG):</translation>
    </message>
    <message>
        <source>Preview of the sheets</source>
        <translation>Anteprima dei fogli</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Salva P&amp;DF...</translation>
    </message>
    <message>
        <source>Save &amp;SVG...</source>
        <translation>Salva S&amp;VG...</translation>
    </message>
    <message>
        <source>Cali&amp;bration piece...</source>
        <translation>Pezzo di cali&amp;brazione...</translation>
    </message>
    <message>
        <source>A 50 mm square with the settings written in it and one index rod, to check the scale and the kerf first</source>
        <translation>Un quadrato di 50 mm con le impostazioni scritte dentro e un bastoncino indice, per controllare prima la scala e la larghezza di taglio</translation>
    </message>
    <message>
        <source>Use %1 mm</source>
        <translation>Usa %1 mm</translation>
    </message>
    <message>
        <source>No sheets: a value is refused above.</source>
        <translation>Nessun foglio: un valore qui sopra è rifiutato.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save SVG</source>
        <translation>Salva SVG</translation>
    </message>
    <message>
        <source>SVG for laser cutters (*.svg)</source>
        <translation>SVG per taglierine laser (*.svg)</translation>
    </message>
    <message>
        <source>Save the calibration piece</source>
        <translation>Salva il pezzo di calibrazione</translation>
    </message>
    <message>
        <source>Se&amp;t:</source>
        <translation>S&amp;erie:</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>x</source>
        <comment>between the paper&apos;s width and height</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 foglio</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 fogli</translation>
    </message>
</context>
<context>
    <name>TStepBar</name>
    <message>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>The first step (Home)</source>
        <translation>Il primo passo (Inizio)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>The step before (Left, Backspace, Page Up)</source>
        <translation>Il passo precedente (Sinistra, Backspace, Pag su)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>The next step (Right, Space, Page Down)</source>
        <translation>Il passo successivo (Destra, Spazio, Pag giù)</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>The last step (End)</source>
        <translation>L&apos;ultimo passo (Fine)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>L&apos;immagine intera</translation>
    </message>
</context>
<context>
    <name>TWorkedExampleWindow</name>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>The lesson, full screen (F5); Escape returns</source>
        <translation>La lezione a schermo intero (F5); Esc per tornare</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Numero:</translation>
    </message>
    <message>
        <source>Rod &amp;width:</source>
        <translation>&amp;Larghezza del bastoncino:</translation>
    </message>
    <message>
        <source>Unit &amp;height:</source>
        <translation>&amp;Altezza della riga:</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Salva l&apos;immagine come...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia l&apos;immagine</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Altri menu</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Passo %1 di %2: %3</translation>
    </message>
    <message>
        <source>, step %1 of %2: %3</source>
        <translation>, passo %1 di %2: %3</translation>
    </message>
    <message>
        <source>The whole %1: %2. Next or the Right key steps through it.</source>
        <translation>La %1 intera: %2. «Avanti» o il tasto freccia destra la percorre passo per passo.</translation>
    </message>
    <message>
        <source>There is no picture yet: type a number and a %1 and press &quot;Draw&quot;</source>
        <translation>Non c&apos;è ancora un&apos;immagine: scrivi un numero e un %1 e premi «Disegna»</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salva l&apos;immagine come</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Immagine</translation>
    </message>
</context>
<context>
    <name>TWorksheetArguments</name>
    <message>
        <source>--worksheet %1: the file name must end in .pdf</source>
        <translation>--worksheet %1: il nome del file deve finire in .pdf</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Make a worksheet</source>
        <translation>Prepara una scheda</translation>
    </message>
    <message>
        <source>On pages after the problems</source>
        <translation>Su pagine dopo gli esercizi</translation>
    </message>
    <message>
        <source>In a separate file, NAME-key.pdf</source>
        <translation>In un file a parte, NOME-key.pdf</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Salva PDF...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>Ese&amp;rcizi:</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>So&amp;luzioni:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>C&amp;arta:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;eme:</translation>
    </message>
    <message>
        <source>The worksheet cannot be made: %1 %2</source>
        <translation>La scheda non si può preparare: %1 %2</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Salva la scheda</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Scritto: %1</translation>
    </message>
</context>
<context>
    <name>WorkedMeasures</name>
    <message>
        <source>The rod width must be from %1 to %2.</source>
        <translation>La larghezza del bastoncino deve andare da %1 a %2.</translation>
    </message>
    <message>
        <source>The unit height must be from %1 to %2.</source>
        <translation>L&apos;altezza della riga deve andare da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1%2</source>
        <translation>Bastoncini per moltiplicare di Dorvelle - %1%2</translation>
    </message>
    <message>
        <source>is too small for a problem of these sizes: one needs %1 x %2 mm within margins of %3 mm</source>
        <translation>è troppo piccolo per un esercizio di queste dimensioni: uno richiede %1 x %2 mm entro margini di %3 mm</translation>
    </message>
    <message>
        <source>Multiplication with the rods</source>
        <translation>La moltiplicazione con i bastoncini</translation>
    </message>
    <message>
        <source>Division with the rods</source>
        <translation>La divisione con i bastoncini</translation>
    </message>
    <message>
        <source>Answer key: multiplication with the rods</source>
        <translation>Soluzioni: la moltiplicazione con i bastoncini</translation>
    </message>
    <message>
        <source>Answer key: division with the rods</source>
        <translation>Soluzioni: la divisione con i bastoncini</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>%1 - page %2 of %3</source>
        <translation>%1 - pagina %2 di %3</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>The worksheet has no such document</source>
        <translation>La scheda non ha questo documento</translation>
    </message>
    <message>
        <source>Answer key: </source>
        <translation>Soluzioni: </translation>
    </message>
    <message>
        <source>Worksheet: </source>
        <translation>Scheda: </translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Una pagina PDF non può avere questa carta</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>Il PDF non può cominciare</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>Il PDF non può prendere un&apos;altra pagina</translation>
    </message>
    <message>
        <source>The PDF of the worksheet could not be completed</source>
        <translation>Non è stato possibile completare il PDF della scheda</translation>
    </message>
</context>
<context>
    <name>WorksheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
</TS>
