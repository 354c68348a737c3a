<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Type the %1 and press Enter.</source>
        <translation>Tape le %1 puis appuie sur Entrée.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1 : seuls les chiffres de 0 à 9 sont permis ; %2 n&apos;est pas un chiffre.</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>quotient</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produit</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>reste</translation>
    </message>
    <message>
        <source>the %1 has %2 digits, not %3</source>
        <translation>le %1 a %2 chiffres, pas %3</translation>
    </message>
    <message>
        <source>one digit of the %1 is wrong</source>
        <translation>un chiffre du %1 est faux</translation>
    </message>
    <message>
        <source>%1 digits of the %2 are wrong</source>
        <translation>%1 chiffres du %2 sont faux</translation>
    </message>
    <message>
        <source>a remainder must be less than the divisor %1</source>
        <translation>un reste doit être plus petit que le diviseur %1</translation>
    </message>
    <message>
        <source>the remainder is wrong</source>
        <translation>le reste est faux</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>Cannot create a picture of %1 pixels: a size cannot be negative</source>
        <translation>Impossible de créer une image de %1 pixels : une taille ne peut pas être négative</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes no side longer than %2 pixels</source>
        <translation>Impossible de créer une image de %1 pixels : ce programme ne fait aucun côté plus long que %2 pixels</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes pictures of at most %2 pixels</source>
        <translation>Impossible de créer une image de %1 pixels : ce programme fait des images d&apos;au plus %2 pixels</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: not enough memory</source>
        <translation>Impossible de créer une image de %1 pixels : mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>BoxFace</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: %1 x %2 leaves the range of 32-bit numbers</source>
        <translation>La case du chiffre %1 pour le multiplicateur %2 ne peut pas être dessinée : %1 × %2 sort de l&apos;intervalle des nombres de 32 bits</translation>
    </message>
</context>
<context>
    <name>CheckedInt</name>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>These rod measures are too large to draw: a position or size leaves the range of 32-bit numbers</source>
        <translation>Ces mesures de réglettes sont trop grandes pour être dessinées : une position ou une taille sort de l&apos;intervalle des nombres de 32 bits</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>CupsLibrary</name>
    <message>
        <source>Printer selected is not valid
The print service&apos;s library %1 cannot be loaded: %2</source>
        <translation>L&apos;imprimante choisie n&apos;est pas valide
La bibliothèque %1 du service d&apos;impression ne peut pas être chargée : %2</translation>
    </message>
    <message>
        <source>it has no function %1</source>
        <translation>la fonction %1 lui manque</translation>
    </message>
</context>
<context>
    <name>DigitString</name>
    <message>
        <source>a space</source>
        <translation>une espace</translation>
    </message>
</context>
<context>
    <name>Division</name>
    <message>
        <source>Type the %1: 1 to %2 digits.</source>
        <translation>%1 : tape de 1 à %2 chiffres.</translation>
    </message>
    <message>
        <source>The %1 has a sign %2; type its digits only, as the rulers divide whole numbers without signs.</source>
        <translation>%1 : enlève le signe %2 et tape seulement les chiffres, car les réglettes divisent des nombres entiers sans signe.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1 : seuls les chiffres de 0 à 9 sont permis ; %2 n&apos;est pas un chiffre.</translation>
    </message>
    <message>
        <source>The %1 has %2 digits; at most %3 are taken.</source>
        <translation>%1 : %2 chiffres tapés ; au plus %3 sont acceptés.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 remainder %4</source>
        <translation>%1 : %2 = %3 reste %4</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Diviseur</translation>
    </message>
    <message>
        <source>The divisor is 0; no number can be divided by 0.</source>
        <translation>Le diviseur est 0 ; on ne peut diviser aucun nombre par 0.</translation>
    </message>
    <message>
        <source>Write the division as NUMBER/DIVISOR, for example 8563/4.</source>
        <translation>Écris la division sous la forme NOMBRE/DIVISEUR, par exemple 8563/4.</translation>
    </message>
</context>
<context>
    <name>DivisionSteps</name>
    <message>
        <source>ruler %1</source>
        <translation>réglette %1</translation>
    </message>
    <message>
        <source>Divided by 1, the quotient is the number itself and the remainder 0. </source>
        <translation>Divisé par 1, le quotient est le nombre lui-même et le reste est 0. </translation>
    </message>
    <message>
        <source>the remainder ruler</source>
        <translation>la réglette des restes</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>écris %1</translation>
    </message>
    <message>
        <source>0 is a leading zero, not written</source>
        <translation>0 est un zéro en tête, on ne l&apos;écrit pas</translation>
    </message>
    <message>
        <source>%1, box %2, row %3: %4, the mark leads to row %5 of %6</source>
        <translation>%1, case %2, ligne %3 : %4, le repère mène à la ligne %5 de %6</translation>
    </message>
    <message>
        <source>Remainder ruler, box %1, row %2: the remainder is %2. </source>
        <translation>Réglette des restes, case %1, ligne %2 : le reste est %2. </translation>
    </message>
    <message>
        <source>Read the rods of %1 in box %2: %2 x %1 = %3</source>
        <translation>Lis les réglettes de %1 dans la case %2 : %2 × %1 = %3</translation>
    </message>
    <message>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>%1 goes into %2 %3: write %4; %2 - %5 = %6</source>
        <translation>Dans %2, %1 va %3 : écris %4 ; %2 - %5 = %6</translation>
    </message>
    <message>
        <source>, bring down %1</source>
        <translation>, abaisse %1</translation>
    </message>
    <message>
        <source>The last difference is the remainder. </source>
        <translation>La dernière différence est le reste. </translation>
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
        <translation>Utilisation : dorvelle [--export FICHIER [OPTION...]]
              dorvelle --multiply NOMBRExMULTIPLICATEUR [--export FICHIER [OPTION...]]
              dorvelle --divide NOMBRE/DIVISEUR [--export FICHIER [OPTION...]]
              dorvelle --sheets FICHIER.pdf|FICHIER.svg [OPTION...]
              dorvelle --worksheet FICHIER.pdf [OPTION...]</translation>
    </message>
    <message>
        <source>Draws Dorvelle&apos;s multiplying rods. Without arguments, opens the main window.</source>
        <translation>Dessine les réglettes de multiplication de Dorvelle. Sans argument, ouvre la fenêtre principale.</translation>
    </message>
    <message>
        <source>Qt&apos;s own standard arguments, such as a style or the session a session manager
gives, are left to Qt: the window takes them and the other uses ignore them.</source>
        <translation>Les arguments standard de Qt, comme un style ou la session que donne un gestionnaire de
sessions, sont laissés à Qt : la fenêtre les prend et les autres usages les ignorent.</translation>
    </message>
    <message>
        <source>0 when done, 1 when standard output cannot be written, 2 when the arguments are wrong or the file cannot be written.</source>
        <translation>0 si c&apos;est fait, 1 si la sortie standard ne peut pas être écrite, 2 si les arguments sont faux ou si le fichier ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Exit status: </source>
        <translation>Code de retour : </translation>
    </message>
</context>
<context>
    <name>Multiplication</name>
    <message>
        <source>Type a number to multiply: 1 to %1 digits.</source>
        <translation>Tape un nombre à multiplier : de 1 à %1 chiffres.</translation>
    </message>
    <message>
        <source>The number may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>Le nombre ne peut avoir que les chiffres de 0 à 9 ; %1 n&apos;est pas un chiffre.</translation>
    </message>
    <message>
        <source>The number has %1 digits; the rods take at most %2.</source>
        <translation>Le nombre a %1 chiffres ; les réglettes en prennent au plus %2.</translation>
    </message>
    <message>
        <source>Type a multiplier: a digit 1 to 9, or several digits.</source>
        <translation>Tape un multiplicateur : un chiffre de 1 à 9, ou plusieurs chiffres.</translation>
    </message>
    <message>
        <source>The multiplier may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>Le multiplicateur ne peut avoir que les chiffres de 0 à 9 ; %1 n&apos;est pas un chiffre.</translation>
    </message>
    <message>
        <source>The multiplier has %1 digits; at most %2 are taken.</source>
        <translation>Le multiplicateur a %1 chiffres ; au plus %2 sont acceptés.</translation>
    </message>
    <message>
        <source>The multiplier is 0; it must be 1 or more.</source>
        <translation>Le multiplicateur est 0 ; il doit valoir 1 ou plus.</translation>
    </message>
    <message>
        <source>Write the multiplication as NUMBERxMULTIPLIER, for example 8563x4.</source>
        <translation>Écris la multiplication sous la forme NOMBRExMULTIPLICATEUR, par exemple 8563x4.</translation>
    </message>
</context>
<context>
    <name>MultiplicationSteps</name>
    <message>
        <source>the index rod</source>
        <translation>la réglette index</translation>
    </message>
    <message>
        <source>rod %1</source>
        <translation>réglette %1</translation>
    </message>
    <message>
        <source>Add the partial products: %1 x %2 = %3</source>
        <translation>Additionne les produits partiels : %1 × %2 = %3</translation>
    </message>
    <message>
        <source>the rods have no box for 0; write 0. </source>
        <translation>les réglettes n&apos;ont pas de case pour 0 ; écris 0. </translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>, carry row %1</source>
        <translation>, ligne de la retenue %1</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>écris %1</translation>
    </message>
    <message>
        <source>%1 is a leading zero, not written</source>
        <translation>%1 est un zéro en tête, on ne l&apos;écrit pas</translation>
    </message>
    <message>
        <source>, carry to row %1 of %2</source>
        <translation>, retenue vers la ligne %1 de %2</translation>
    </message>
    <message>
        <source>nothing more to write</source>
        <translation>plus rien à écrire</translation>
    </message>
    <message>
        <source>Index rod, row %1: carry %2, %3. </source>
        <translation>Réglette index, ligne %1 : retenue %2, %3. </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>write FILE without opening a window:
  FILE.png  the picture &quot;Draw it&quot; makes, pixel for pixel
  FILE.svg  the same picture as vectors
  FILE.pdf  the page &quot;Print full rod set&quot; prints</source>
        <translation>écrit FICHIER sans ouvrir de fenêtre :
  FICHIER.png  l&apos;image que fait « Dessiner », pixel pour pixel
  FICHIER.svg  la même image en vectoriel
  FICHIER.pdf  la page qu&apos;imprime « Imprimer le jeu complet »</translation>
    </message>
    <message>
        <source>%1 to %2 pixels (default %3)</source>
        <translation>de %1 à %2 pixels (par défaut %3)</translation>
    </message>
    <message>
        <source>%1 to %2 points, 0 for the automatic size (default %3);
with --sheets up to %4 points</source>
        <translation>de %1 à %2 points, 0 pour la taille automatique (par défaut %3) ;
avec --sheets jusqu&apos;à %4 points</translation>
    </message>
    <message>
        <source>all rods, or the rod for the digit TEXT (default all)</source>
        <translation>toutes les réglettes, ou la réglette du chiffre TEXT (par défaut all)</translation>
    </message>
    <message>
        <source>all boxes, or the box for the index TEXT (default all)</source>
        <translation>toutes les cases, ou la case de l&apos;index TEXT (par défaut all)</translation>
    </message>
    <message>
        <source>A4 (the default), Letter, Legal or A3 with margins of 0.25 in,
or WxH@DPI: a printable area of exactly W x H dots at DPI dots
per inch, without margins; DPI from 1 to %1, what printers
print, and W and H at most %2 inches at DPI</source>
        <translation>A4 (par défaut), Letter, Legal ou A3 avec des marges de 0,25 pouce,
ou LxH@DPI : une zone imprimable d&apos;exactement L x H points à DPI
points par pouce, sans marges ; DPI de 1 à %1, ce qu&apos;impriment
les imprimantes, et L et H au plus %2 pouces à DPI</translation>
    </message>
    <message>
        <source>turn the page; with --sheets or --worksheet, the paper</source>
        <translation>tourne la page ; avec --sheets ou --worksheet, le papier</translation>
    </message>
    <message>
        <source>multiplying, the multiplying rods (the default), or
dividing, the dividing rulers, always whole; with --sheets
also both, a set of each</source>
        <translation>multiplying, les réglettes de multiplication (par défaut), ou
dividing, les réglettes de division, toujours complètes ; avec
--sheets aussi both, un jeu de chacune</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the rods laid out for
NUMBER (1 to 40 digits), the reading path for each digit of
MULTIPLIER marked, and the product written under them; takes
--rod-width (%1 to %2) and --unit-height (%3 to %4);
without --export: prints NUMBER x MULTIPLIER = PRODUCT</source>
        <translation>avec --export FICHIER.png ou FICHIER.svg : les réglettes posées
pour NOMBRE (1 à 40 chiffres), le chemin de lecture de chaque
chiffre du MULTIPLICATEUR marqué et le produit écrit dessous ;
prend --rod-width (%1 à %2) et --unit-height (%3 à %4) ;
sans --export : affiche NOMBRE x MULTIPLICATEUR = PRODUIT</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the dividing rulers laid
out for NUMBER with the path marked, or for a longer DIVISOR
its multiplying rods and the long division; takes the same
--rod-width and --unit-height as --multiply; without --export:
prints NUMBER / DIVISOR = QUOTIENT remainder R, read off the
dividing rulers for a DIVISOR of one digit, by long division
with the multiplying rods for a longer one (each 1 to 40 digits)</source>
        <translation>avec --export FICHIER.png ou FICHIER.svg : les réglettes de division
posées pour NOMBRE avec le chemin marqué, ou pour un DIVISEUR plus
long ses réglettes de multiplication et la division posée ; prend
les mêmes --rod-width et --unit-height que --multiply ; sans
--export : affiche NOMBRE : DIVISEUR = QUOTIENT reste R, lu sur les
réglettes de division pour un DIVISEUR d&apos;un chiffre, par la division
posée avec les réglettes de multiplication pour un plus long
(chacun de 1 à 40 chiffres)</translation>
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
        <translation>un jeu à découper, en vraie grandeur sur des feuilles de papier, avec
repères de coupe, pied de page et barre d&apos;échelle de 50 mm sur chaque
feuille :
  FICHIER.pdf  toutes les feuilles, une par page, à imprimer à 100 %
  FICHIER.svg  pour une découpeuse laser : un fichier par feuille
               (FICHIER-1.svg, FICHIER-2.svg, ... ; une seule feuille
               garde FICHIER.svg) en trois calques : « Cut », les contours
               des bandes dans la couleur de coupe ; « Score », chaque
               trait en bleu ; « Engrave », les surfaces pleines en noir</translation>
    </message>
    <message>
        <source>instead of --sheets: one small piece, a 50 mm square with
the settings written in it and one index rod, at the options&apos;
size and kerf, to check the scale and the kerf before a class
set is cut; takes the options of --sheets but the contents</source>
        <translation>au lieu de --sheets : une petite pièce, un carré de 50 mm avec les
réglages écrits dedans et une réglette index, à la taille et à la
largeur de coupe des options, pour vérifier l&apos;échelle et la largeur
de coupe avant de découper le jeu d&apos;une classe ; prend les options
de --sheets sauf le contenu</translation>
    </message>
    <message>
        <source>problems to work with the rods, for writing by hand: a name
and date line, the problems numbered, and the kind, sizes and
seed in the footer of every page; takes --paper and --landscape
as --sheets does</source>
        <translation>des exercices à faire avec les réglettes, à écrire à la main : une
ligne pour le nom et la date, les exercices numérotés, et le type,
les tailles et la graine en pied de chaque page ; prend --paper et
--landscape comme --sheets</translation>
    </message>
    <message>
        <source>the language of the windows and of every text for this run:
de, es, fr, it, nl or pt_BR, or en for English (default: the
system&apos;s language)</source>
        <translation>la langue des fenêtres et de tous les textes pour cette exécution :
de, es, fr, it, nl ou pt_BR, ou en pour l&apos;anglais (par défaut : la
langue du système)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>affiche ce texte</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>affiche la version du programme</translation>
    </message>
    <message>
        <source>For a PNG or an SVG, the main window&apos;s settings:</source>
        <translation>Pour un PNG ou un SVG, les réglages de la fenêtre principale :</translation>
    </message>
    <message>
        <source>For a PDF, the page:</source>
        <translation>Pour un PDF, la page :</translation>
    </message>
    <message>
        <source>For any of the three:</source>
        <translation>Pour chacun des trois :</translation>
    </message>
    <message>
        <source>With --sheets:</source>
        <translation>Avec --sheets :</translation>
    </message>
    <message>
        <source>With --worksheet:</source>
        <translation>Avec --worksheet :</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>--page must be %1 or WxH@DPI, not &apos;%2&apos;</source>
        <translation>--page doit être %1 ou LxH@DPI, pas « %2 »</translation>
    </message>
    <message>
        <source>--page %1: the resolution must be at least 1 dot per inch</source>
        <translation>--page %1 : la résolution doit être d&apos;au moins 1 point par pouce</translation>
    </message>
    <message>
        <source>--page %1: a printer prints at most %2 dots per inch</source>
        <translation>--page %1 : une imprimante imprime au plus %2 points par pouce</translation>
    </message>
    <message>
        <source>--page %1: a page can be at most %2 inches wide and high</source>
        <translation>--page %1 : une page peut faire au plus %2 pouces de large et de haut</translation>
    </message>
    <message>
        <source>--page %1: the rods need a printable area of at least 78 x 47 dots</source>
        <translation>--page %1 : les réglettes demandent une zone imprimable d&apos;au moins 78 x 47 points</translation>
    </message>
    <message>
        <source>--page %1: a PDF page cannot be exactly %2 dots at %3 dpi; the nearest sizes are %4</source>
        <translation>--page %1 : une page PDF ne peut pas faire exactement %2 points à %3 dpi ; les tailles les plus proches sont %4</translation>
    </message>
    <message>
        <source>--page %1: no PDF page has this printable area</source>
        <translation>--page %1 : aucune page PDF n&apos;a cette zone imprimable</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante choisie n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The PDF page could not be completed</source>
        <translation>La page PDF n&apos;a pas pu être terminée</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: a size cannot be negative</source>
        <translation>L&apos;image ferait %1 pixels : une taille ne peut pas être négative</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is empty</source>
        <translation>L&apos;image ferait %1 pixels : elle est vide</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is too large</source>
        <translation>L&apos;image ferait %1 pixels : elle est trop grande</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels: a PNG file can be at most %3 pixels wide and %3 high</source>
        <translation>L&apos;image ferait %1 x %2 pixels : un fichier PNG peut faire au plus %3 pixels de large et %3 de haut</translation>
    </message>
    <message>
        <source>the PNG encoder refused the picture</source>
        <translation>l&apos;encodeur PNG a refusé l&apos;image</translation>
    </message>
    <message>
        <source>the drawing cannot begin</source>
        <translation>le dessin ne peut pas commencer</translation>
    </message>
    <message>
        <source>Cannot write %1: the name must end in .png, .svg or .pdf</source>
        <translation>Impossible d&apos;écrire %1 : le nom doit se terminer par .png, .svg ou .pdf</translation>
    </message>
</context>
<context>
    <name>PracticeSettings</name>
    <message>
        <source>what the problems ask</source>
        <translation>ce que demandent les exercices</translation>
    </message>
    <message>
        <source>the digits of the number multiplied or divided</source>
        <translation>les chiffres du nombre multiplié ou divisé</translation>
    </message>
    <message>
        <source>the digits of the multiplier (one digit: 2 to 9), or of the divisor, at most 3</source>
        <translation>les chiffres du multiplicateur (un chiffre : 2 à 9), ou du diviseur, au plus 3</translation>
    </message>
    <message>
        <source>the problems on a worksheet</source>
        <translation>les exercices d&apos;une fiche</translation>
    </message>
    <message>
        <source>the series of problems: the same seed and sizes give the same problems</source>
        <translation>la série d&apos;exercices : la même graine et les mêmes tailles donnent les mêmes exercices</translation>
    </message>
    <message>
        <source>where the answers go (on pages after the problems, in FILE-key.pdf, or nowhere)</source>
        <translation>où vont les réponses (sur des pages après les exercices, dans FICHIER-key.pdf, ou nulle part)</translation>
    </message>
    <message>
        <source>the worksheet&apos;s paper: A4, Letter, Legal, A3 or WxHmm</source>
        <translation>le papier de la fiche : A4, Letter, Legal, A3 ou LxHmm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>tourne le papier</translation>
    </message>
    <message>
        <source>the rods on the screen, or hidden for a set on the desk</source>
        <translation>les réglettes à l&apos;écran, ou cachées pour un jeu posé sur la table</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(par défaut %1)</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>doit être un nombre entier de %1 à %2, pas « %3 »</translation>
    </message>
    <message>
        <source>must be %1, not &apos;%2&apos;</source>
        <translation>doit être %1, pas « %2 »</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not %3</source>
        <translation>doit être un nombre entier de %1 à %2, pas %3</translation>
    </message>
    <message>
        <source>must be 1 to %1 for a divisor, not %2</source>
        <translation>doit aller de 1 à %1 pour un diviseur, pas %2</translation>
    </message>
    <message>
        <source>must be at least the divisor&apos;s %1 digits, not %2, so that the quotient is not 0</source>
        <translation>doit valoir au moins les %1 chiffres du diviseur, pas %2, pour que le quotient ne soit pas 0</translation>
    </message>
    <message>
        <source>must be at most %1: there are no more different problems of these sizes, not %2</source>
        <translation>doit valoir au plus %1 : il n&apos;y a pas plus d&apos;exercices différents de ces tailles, pas %2</translation>
    </message>
    <message>
        <source>Multiplication of %1-digit numbers by %2-digit multipliers</source>
        <translation>Multiplication de nombres à %1 chiffres par des multiplicateurs à %2 chiffres</translation>
    </message>
    <message>
        <source>Division of %1-digit numbers by %2-digit divisors</source>
        <translation>Division de nombres à %1 chiffres par des diviseurs à %2 chiffres</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, graine %2</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 x %2</source>
        <translation>Réglettes de multiplication de Dorvelle - %1 x %2</translation>
    </message>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 / %2</source>
        <translation>Réglettes de multiplication de Dorvelle - %1 : %2</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n&apos;est choisie pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The print service cannot be reached: %1</source>
        <translation>Le service d&apos;impression est injoignable : %1</translation>
    </message>
    <message>
        <source>Printer selected is not valid
%1</source>
        <translation>L&apos;imprimante choisie n&apos;est pas valide
%1</translation>
    </message>
    <message>
        <source>The print service at %1 cannot be reached.</source>
        <translation>Le service d&apos;impression à %1 est injoignable.</translation>
    </message>
    <message>
        <source>The page was not printed on %1
%2</source>
        <translation>La page n&apos;a pas été imprimée sur %1
%2</translation>
    </message>
</context>
<context>
    <name>RodParts</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: the row its triangle points at, %3, leaves the range of 32-bit positions</source>
        <translation>La case du chiffre %1 pour le multiplicateur %2 ne peut pas être dessinée : la ligne que vise son triangle, %3, sort de l&apos;intervalle des positions de 32 bits</translation>
    </message>
</context>
<context>
    <name>RodPrinting</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante choisie n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>RodReading</name>
    <message>
        <source>A reading takes one multiplier digit, 0 to 9.</source>
        <translation>Une lecture prend un seul chiffre du multiplicateur, de 0 à 9.</translation>
    </message>
    <message>
        <source>The rods are made for the digits 0 to 9 only.</source>
        <translation>Les réglettes sont faites pour les chiffres de 0 à 9 seulement.</translation>
    </message>
</context>
<context>
    <name>SheetDigits</name>
    <message>
        <source>digits a person can read, %1 mm high</source>
        <translation>des chiffres lisibles de %1 mm de haut</translation>
    </message>
    <message>
        <source>A unit height of %1 mm is too small for %2; the smallest that works is %3 mm</source>
        <translation>Une hauteur de ligne de %1 mm est trop petite pour %2 ; la plus petite qui convient est %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide leaves too narrow columns for %2; the narrowest that works is %3 mm</source>
        <translation>Une réglette de %1 mm de large laisse des colonnes trop étroites pour %2 ; la plus étroite qui convient fait %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide with a unit height of %2 mm has no room for %3; give a font size</source>
        <translation>Une réglette de %1 mm de large avec une hauteur de ligne de %2 mm n&apos;a pas de place pour %3 ; indique une taille de caractères</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>%1 mm: measure it to check the scale</source>
        <translation>%1 mm : mesurez-la pour vérifier l&apos;échelle</translation>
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
        <translation>Réglettes de multiplication de Dorvelle - %1</translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Une page PDF ne peut pas avoir ce papier</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>Le PDF ne peut pas commencer</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>Le PDF ne peut pas prendre une page de plus</translation>
    </message>
    <message>
        <source>The PDF of the sheets could not be completed</source>
        <translation>Le PDF des feuilles n&apos;a pas pu être terminé</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>A4 (the default), Letter, Legal, A3 or WxHmm, e.g. 300x200mm</source>
        <translation>A4 (par défaut), Letter, Legal, A3 ou LxHmm, p. ex. 300x200mm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>tourne le papier</translation>
    </message>
    <message>
        <source>the margins (default %1)</source>
        <translation>les marges (par défaut %1)</translation>
    </message>
    <message>
        <source>the width of each strip (default %1)</source>
        <translation>la largeur de chaque bande (par défaut %1)</translation>
    </message>
    <message>
        <source>the height of one unit row (default %1); a rod has 46 rows,
a dividing ruler 45, and must fit the sheet whole</source>
        <translation>la hauteur d&apos;une ligne (par défaut %1) ; une réglette a 46 lignes,
une réglette de division 45, et doit tenir entière sur la feuille</translation>
    </message>
    <message>
        <source>the digits&apos; size, 1 to %3 points; 0 picks it from the unit
height (default %1)</source>
        <translation>la taille des chiffres, de 1 à %3 points ; 0 la choisit d&apos;après la
hauteur de ligne (par défaut %1)</translation>
    </message>
    <message>
        <source>N complete sets, %2 to %3 (default %1)</source>
        <translation>N jeux complets, de %2 à %3 (par défaut %1)</translation>
    </message>
    <message>
        <source>instead of --sets: for each digit as many rods as the most it
appears in one of the numbers, and one index rod (for the
dividing set its divisor and remainder rulers)</source>
        <translation>au lieu de --sets : pour chaque chiffre autant de réglettes qu&apos;il
apparaît au plus dans l&apos;un des nombres, et une réglette index (pour
le jeu de division ses réglettes du diviseur et des restes)</translation>
    </message>
    <message>
        <source>one more copy of every rod</source>
        <translation>un exemplaire de plus de chaque réglette</translation>
    </message>
    <message>
        <source>multiplying (the default), dividing or both</source>
        <translation>multiplying (par défaut), dividing ou both</translation>
    </message>
    <message>
        <source>with --sets: each set starts on a sheet of its own</source>
        <translation>avec --sets : chaque jeu commence sur une feuille à lui</translation>
    </message>
    <message>
        <source>the space between strips (default %1); 0: the strips abut
and neighbours share one cut, spaced by the kerf</source>
        <translation>l&apos;espace entre les bandes (par défaut %1) ; 0 : les bandes se
touchent et les voisines partagent une coupe, espacées de la
largeur de coupe</translation>
    </message>
    <message>
        <source>thin lines round every strip instead of marks at its corners</source>
        <translation>de fins traits autour de chaque bande au lieu de repères aux coins</translation>
    </message>
    <message>
        <source>the cut outlines&apos; colour in an SVG (default %1)</source>
        <translation>la couleur des contours de coupe dans un SVG (par défaut %1)</translation>
    </message>
    <message>
        <source>the laser&apos;s kerf: an SVG&apos;s cut outlines grow by half of it,
so that every strip comes out at its true size (default %1);
less than the gutter</source>
        <translation>la largeur de coupe du laser : les contours de coupe d&apos;un SVG
grandissent de sa moitié, pour que chaque bande sorte en vraie
grandeur (par défaut %1) ; moins que l&apos;espacement</translation>
    </message>
    <message>
        <source>in an SVG, digits, triangles and wedges as filled areas to
engrave (fill, the default) or as outlines to score (lines)</source>
        <translation>dans un SVG, chiffres, triangles et coins en surfaces pleines à
graver (fill, par défaut) ou en contours à marquer (lines)</translation>
    </message>
    <message>
        <source>The %1 must be from %2 to %3 mm, not %4</source>
        <translation>%1 : de %2 à %3 mm, pas %4</translation>
    </message>
    <message>
        <source>The paper must be %1 or WIDTHxHEIGHTmm, not &quot;%2&quot;</source>
        <translation>Le papier doit être %1 ou LARGEURxHAUTEURmm, pas « %2 »</translation>
    </message>
    <message>
        <source>paper&apos;s width</source>
        <translation>Largeur du papier</translation>
    </message>
    <message>
        <source>paper&apos;s height</source>
        <translation>Hauteur du papier</translation>
    </message>
    <message>
        <source>The cut colour must be #RRGGBB, not &quot;%1&quot;</source>
        <translation>La couleur de coupe doit être #RRVVBB, pas « %1 »</translation>
    </message>
    <message>
        <source>The engraving must be fill or lines, not &apos;%1&apos;</source>
        <translation>La gravure doit être fill ou lines, pas « %1 »</translation>
    </message>
    <message>
        <source>Give at least one number</source>
        <translation>Donne au moins un nombre</translation>
    </message>
    <message>
        <source>Give at most %1 numbers, not %2</source>
        <translation>Donne au plus %1 nombres, pas %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of the digits 0 to 9</source>
        <translation>« %1 » n&apos;est pas un nombre fait des chiffres de 0 à 9</translation>
    </message>
    <message>
        <source>A number has at most %1 digits, not %2</source>
        <translation>Un nombre a au plus %1 chiffres, pas %2</translation>
    </message>
    <message>
        <source>The number of sets must be from %1 to %2, not %3</source>
        <translation>Le nombre de jeux doit aller de %1 à %2, pas %3</translation>
    </message>
    <message>
        <source>rod width</source>
        <translation>Largeur de réglette</translation>
    </message>
    <message>
        <source>unit height</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>The font size must be from %1 (automatic) to %2 points, not %3</source>
        <translation>La taille des caractères doit aller de %1 (automatique) à %2 points, pas %3</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>kerf</source>
        <translation>Largeur de coupe</translation>
    </message>
</context>
<context>
    <name>SheetSvg</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1, %2</source>
        <translation>Réglettes de multiplication de Dorvelle - %1, %2</translation>
    </message>
    <message>
        <source>Made by Dorvelle&apos;s Multiplying Rods for a laser cutter: %1; rod width %2 mm; unit height %3 mm; kerf %4 mm; cut colour %5; engraving %6; sheet %7 of %8; paper %9 (%10 x %11 mm)</source>
        <translation>Fait avec les réglettes de multiplication de Dorvelle pour une découpeuse laser : %1 ; largeur de réglette %2 mm ; hauteur de ligne %3 mm ; largeur de coupe %4 mm ; couleur de coupe %5 ; gravure %6 ; feuille %7 sur %8 ; papier %9 (%10 x %11 mm)</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>pleine</translation>
    </message>
    <message>
        <source>as lines only</source>
        <translation>en traits seulement</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 paysage</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened for the window (--export needs none)</source>
        <translation>aucun écran n&apos;a pu être ouvert pour la fenêtre (--export n&apos;en a pas besoin)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Une erreur inconnue s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>TArguments</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Il manque une valeur après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--language must be a language code such as de or pt_BR, not &apos;%1&apos;</source>
        <translation>--language doit être un code de langue comme de ou pt_BR, pas « %1 »</translation>
    </message>
    <message>
        <source>--set must be multiplying, dividing or both, not &apos;%1&apos;</source>
        <translation>--set doit être multiplying, dividing ou both, pas « %1 »</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 ne s&apos;applique pas à %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 et %2 ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>%1 needs a command; see --help</source>
        <translation>%1 demande une commande ; voir --help</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the commands an option needs</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the commands an option needs</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 needs %2; see --help</source>
        <translation>%1 demande %2 ; voir --help</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 %2, not a regular file; it is left as it is</source>
        <translation>%1 %2, pas un fichier ordinaire ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>it leads to</source>
        <translation>il mène à</translation>
    </message>
    <message>
        <source>it is</source>
        <translation>c&apos;est</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder where only a file&apos;s owner may replace it; it is left as it is</source>
        <translation>il appartient à un autre utilisateur dans un dossier où seul le propriétaire d&apos;un fichier peut le remplacer ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>it is marked as a file that cannot be changed (immutable or append-only); it is left as it is</source>
        <translation>il est marqué comme un fichier qui ne peut pas être modifié (immuable ou en ajout seul) ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>it changed while it was being written</source>
        <translation>il a changé pendant qu&apos;il était écrit</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 doit être un nombre entier de %2 à %3, pas « %4 »</translation>
    </message>
    <message>
        <source>No font with the digits 0 to 9 is installed, so the rods cannot be written; install one (such as Liberation Sans) and try again</source>
        <translation>Aucune police avec les chiffres de 0 à 9 n&apos;est installée, les réglettes ne peuvent donc pas être écrites ; installez-en une (comme Liberation Sans) et réessayez</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>--export %1: the file name must end in .png, .svg or .pdf</source>
        <translation>--export %1 : le nom de fichier doit se terminer par .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>--%1 does not apply to a PDF: the printed page takes its measures from the page</source>
        <translation>--%1 ne s&apos;applique pas à un PDF : la page imprimée prend ses mesures de la page</translation>
    </message>
    <message>
        <source>--%1 applies only to a PDF</source>
        <translation>--%1 ne s&apos;applique qu&apos;à un PDF</translation>
    </message>
    <message>
        <source>--set both applies only to --sheets: an export holds one set</source>
        <translation>--set both ne s&apos;applique qu&apos;à --sheets : un export contient un seul jeu</translation>
    </message>
    <message>
        <source>--%1 does not apply to the dividing set: it is always drawn whole</source>
        <translation>--%1 ne s&apos;applique pas au jeu de division : il est toujours dessiné en entier</translation>
    </message>
    <message>
        <source>%1 writes a PNG or an SVG, not a PDF</source>
        <translation>%1 écrit un PNG ou un SVG, pas un PDF</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
</context>
<context>
    <name>TDivideDialog</name>
    <message>
        <source>Divide a number</source>
        <translation>Diviser un nombre</translation>
    </message>
    <message>
        <source>division</source>
        <translation>division</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>diviseur</translation>
    </message>
    <message>
        <source>&amp;Divisor:</source>
        <translation>&amp;Diviseur :</translation>
    </message>
</context>
<context>
    <name>TFileSet</name>
    <message>
        <source>%1 was written, the other files are left as they were</source>
        <translation>%1 a été écrit, les autres fichiers sont laissés tels qu&apos;ils étaient</translation>
    </message>
    <message>
        <source>%1 and %2 were written, the other files are left as they were</source>
        <translation>%1 et %2 ont été écrits, les autres fichiers sont laissés tels qu&apos;ils étaient</translation>
    </message>
    <message>
        <source>%1 to %2 were written, the other files are left as they were</source>
        <translation>%1 à %2 ont été écrits, les autres fichiers sont laissés tels qu&apos;ils étaient</translation>
    </message>
    <message>
        <source>Cannot remove %1: it changed while the new files were being written</source>
        <translation>Impossible de supprimer %1 : il a changé pendant l&apos;écriture des nouveaux fichiers</translation>
    </message>
    <message>
        <source>Every new file is written, but %1 cannot be removed: %2</source>
        <translation>Tous les nouveaux fichiers sont écrits, mais %1 ne peut pas être supprimé : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it leads to the same file as %2</source>
        <translation>Impossible d&apos;écrire %1 : il mène au même fichier que %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Full set of rods</source>
        <translation>Jeu complet de réglettes</translation>
    </message>
    <message>
        <source>Box %1 of every rod</source>
        <translation>Case %1 de chaque réglette</translation>
    </message>
    <message>
        <source>Every box of rod %1</source>
        <translation>Toutes les cases de la réglette %1</translation>
    </message>
    <message>
        <source>Box %1 of rod %2</source>
        <translation>Case %1 de la réglette %2</translation>
    </message>
    <message>
        <source>%1, rod width %2, unit height %3</source>
        <translation>%1, largeur de réglette %2, hauteur de ligne %3</translation>
    </message>
    <message>
        <source>To use Dorvelle&apos;s Rods to multiply, print a set of rods on havy paper and cut them into </source>
        <translation>Pour multiplier avec les réglettes de Dorvelle, imprime un jeu de réglettes sur du papier épais et découpe-le en </translation>
    </message>
    <message>
        <source>separate strips. </source>
        <translation>bandes séparées. </translation>
    </message>
    <message>
        <source>Here&apos;s an example of how to multiply 8563 by 4.  First, arrange the Index, 8,5,6 and 3 </source>
        <translation>Voici un exemple : comment multiplier 8563 par 4. D&apos;abord, place la réglette index, puis les réglettes 8, 5, 6 et 3 </translation>
    </message>
    <message>
        <source>rods from left to right. </source>
        <translation>de gauche à droite. </translation>
    </message>
    <message>
        <source>Now, starting at the right-most rod, the &quot;3&quot; rod,  move down to the &quot;4&apos; row </source>
        <translation>Ensuite, en partant de la réglette la plus à droite, la réglette « 3 », descends jusqu&apos;à la ligne « 4 » </translation>
    </message>
    <message>
        <source>(indicated by the index rod).  The topmost number at this intersection point is &quot;2&quot; </source>
        <translation>(indiquée par la réglette index). Le chiffre du haut à cet endroit est « 2 » </translation>
    </message>
    <message>
        <source>and is the rightmost number in the answer.  Now starting with this position, simply </source>
        <translation>et c&apos;est le chiffre le plus à droite du résultat. À partir de cette case, il suffit </translation>
    </message>
    <message>
        <source>follow the &quot;arrows&quot; to the left to produce the answer,  34252.</source>
        <translation>de suivre les « flèches » vers la gauche pour obtenir le résultat, 34252.</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Enregistrer l&apos;image sous...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Multiply a number...</source>
        <translation>Multiplier un nombre...</translation>
    </message>
    <message>
        <source>Draw division set</source>
        <translation>Dessiner le jeu de division</translation>
    </message>
    <message>
        <source>Print division set...</source>
        <translation>Imprimer le jeu de division...</translation>
    </message>
    <message>
        <source>Divide a number...</source>
        <translation>Diviser un nombre...</translation>
    </message>
    <message>
        <source>Make a set...</source>
        <translation>Fabriquer un jeu...</translation>
    </message>
    <message>
        <source>Practise...</source>
        <translation>S&apos;entraîner...</translation>
    </message>
    <message>
        <source>How to use the rods</source>
        <translation>Comment utiliser les réglettes</translation>
    </message>
    <message>
        <source>How to read the sample</source>
        <translation>Comment lire l&apos;exemple</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Total rod size is %1 X %2</source>
        <translation>Taille totale d&apos;une réglette : %1 X %2</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press &quot;Draw it&quot; first</source>
        <translation>Il n&apos;y a pas encore d&apos;image à enregistrer : appuie d&apos;abord sur « Dessiner »</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF page with a full set (*.pdf)</source>
        <translation>Page PDF avec un jeu complet (*.pdf)</translation>
    </message>
    <message>
        <source>Full dividing set, rod width %1, unit height %2</source>
        <translation>Jeu de division complet, largeur de réglette %1, hauteur de ligne %2</translation>
    </message>
    <message>
        <source>Usage sample: %1 x %2 = %3, rod width %4, unit height %5</source>
        <translation>Exemple : %1 × %2 = %3, largeur de réglette %4, hauteur de ligne %5</translation>
    </message>
</context>
<context>
    <name>TForm1Description</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods</source>
        <translation>Réglettes de multiplication de Dorvelle</translation>
    </message>
    <message>
        <source>Font size (0=Auto)</source>
        <translation>Taille des caractères (0=auto)</translation>
    </message>
    <message>
        <source>Rod Size (pixels)</source>
        <translation>Taille des réglettes (pixels)</translation>
    </message>
    <message>
        <source>Rod Width</source>
        <translation>Largeur de réglette</translation>
    </message>
    <message>
        <source>Unit Box Height</source>
        <translation>Hauteur d&apos;une case</translation>
    </message>
    <message>
        <source>Draw it</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Print full rod set</source>
        <translation>Imprimer le jeu complet</translation>
    </message>
    <message>
        <source>Background Info</source>
        <translation>Un peu d&apos;histoire</translation>
    </message>
    <message>
        <source>Usage sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Digit (which rod)</source>
        <translation>Chiffre (quelle réglette)</translation>
    </message>
    <message>
        <source>Single  rod for #</source>
        <translation>Une seule réglette pour #</translation>
    </message>
    <message>
        <source>All rods (0-9)</source>
        <translation>Toutes les réglettes (0-9)</translation>
    </message>
    <message>
        <source>Index (vertical position)</source>
        <translation>Index (position verticale)</translation>
    </message>
    <message>
        <source>Single box for #</source>
        <translation>Une seule case pour #</translation>
    </message>
    <message>
        <source>All boxes (1-9)</source>
        <translation>Toutes les cases (1-9)</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>History of the rods</source>
        <translation>Histoire des réglettes</translation>
    </message>
    <message>
        <source>Rods for multiplication, for division and even for the extraction of square roots</source>
        <translation>Des bâtons pour la multiplication, la division et même l&apos;extraction des racines carrées</translation>
    </message>
    <message>
        <source>were described in a book published in 1617 by the inventor of logarithms, one of</source>
        <translation>ont été décrits en 1617 dans un livre de l&apos;inventeur des logarithmes ; c&apos;était l&apos;un</translation>
    </message>
    <message>
        <source>several devices he made to take the labour out of multiplying and dividing. The</source>
        <translation>des appareils qu&apos;il avait conçus pour rendre moins pénibles la multiplication et la division. Ces</translation>
    </message>
    <message>
        <source>rods stayed in use for a long time afterwards, and became a favourite way of</source>
        <translation>bâtons sont restés longtemps en usage et sont devenus un moyen apprécié pour</translation>
    </message>
    <message>
        <source>showing school pupils how multiplication works.</source>
        <translation>montrer aux élèves comment fonctionne la multiplication.</translation>
    </message>
    <message>
        <source>At the end of the 1800s two Frenchmen, a civil engineer and a mathematician,</source>
        <translation>À la fin du XIXe siècle, deux Français, un ingénieur civil et un mathématicien,</translation>
    </message>
    <message>
        <source>improved on those rods. Their set of rulers allows both multiplication and</source>
        <translation>ont perfectionné ces bâtons. Leur jeu de réglettes permet la multiplication et</translation>
    </message>
    <message>
        <source>division without adding up the digits in the parallelograms of the older rods:</source>
        <translation>la division sans additionner les chiffres dans les parallélogrammes des anciens bâtons :</translation>
    </message>
    <message>
        <source>the answer is read straight off the rulers, one digit per rod.</source>
        <translation>le résultat se lit directement sur les réglettes, un chiffre par réglette.</translation>
    </message>
    <message>
        <source>The current implementation handles only multiplication.</source>
        <translation>La version actuelle ne traite que la multiplication.</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>HISTORIQUE</translation>
    </message>
</context>
<context>
    <name>TInfoFormDescription</name>
    <message>
        <source>Dorvelle&apos;s Rods</source>
        <translation>Réglettes de Dorvelle</translation>
    </message>
</context>
<context>
    <name>TLessonView</name>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
</context>
<context>
    <name>TMultiplyDialog</name>
    <message>
        <source>Multiply a number</source>
        <translation>Multiplier un nombre</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplication</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicateur</translation>
    </message>
    <message>
        <source>&amp;Multiplier:</source>
        <translation>&amp;Multiplicateur :</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>the %1, digit %2 from the right</source>
        <translation>le %1, chiffre %2 en partant de la droite</translation>
    </message>
    <message>
        <source>one digit missing on the left</source>
        <translation>il manque un chiffre à gauche</translation>
    </message>
    <message>
        <source>%1 digits missing on the left</source>
        <translation>il manque %1 chiffres à gauche</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Show the r&amp;ods</source>
        <translation>Montrer les r&amp;églettes</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>A new series of problems from this seed</source>
        <translation>Une nouvelle série d&apos;exercices à partir de cette graine</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>Nouvelle &amp;graine</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>Réglettes</translation>
    </message>
    <message>
        <source>&amp;Remainder:</source>
        <translation>&amp;Reste :</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Réess&amp;ayer</translation>
    </message>
    <message>
        <source>Ne&amp;xt problem</source>
        <translation>E&amp;xercice suivant</translation>
    </message>
    <message>
        <source>M&amp;ake a worksheet...</source>
        <translation>Faire une &amp;fiche d&apos;exercices...</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>Digits of the &amp;number:</source>
        <translation>Chiffres du &amp;nombre :</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Grain&amp;e :</translation>
    </message>
    <message>
        <source>Digits of the &amp;divisor:</source>
        <translation>Chiffres du &amp;diviseur :</translation>
    </message>
    <message>
        <source>Digits of the &amp;multiplier:</source>
        <translation>Chiffres du &amp;multiplicateur :</translation>
    </message>
    <message>
        <source>&amp;Quotient:</source>
        <translation>&amp;Quotient :</translation>
    </message>
    <message>
        <source>&amp;Product:</source>
        <translation>&amp;Produit :</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>No problems: %1 %2.</source>
        <translation>Pas d&apos;exercices : %1 %2.</translation>
    </message>
    <message>
        <source>Problem %1: %2 =</source>
        <translation>Exercice %1 : %2 =</translation>
    </message>
    <message>
        <source>The rods for %1</source>
        <translation>Les réglettes pour %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste !</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bien joué !</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>C&apos;est exact !</translation>
    </message>
    <message>
        <source>Good reading!</source>
        <translation>Bien lu !</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Excellent !</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <translation>Justes : %1 sur %2</translation>
    </message>
    <message>
        <source> remainder </source>
        <translation> reste </translation>
    </message>
    <message>
        <source>the remainder %1</source>
        <translation>le reste %1</translation>
    </message>
    <message>
        <source>Your answer, wrong: %1</source>
        <translation>Ta réponse, fausse : %1</translation>
    </message>
    <message>
        <source>Not yet: %1. The reading from the first wrong digit is below; step through it, then try again or go on.</source>
        <translation>Pas encore : %1. La lecture à partir du premier chiffre faux est en dessous ; parcours-la étape par étape, puis réessaie ou continue.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>The whole reading: %1</source>
        <translation>Toute la lecture : %1</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Mise en page...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
</context>
<context>
    <name>TSheetArguments</name>
    <message>
        <source>--%1 must be millimetres like 5.5 (at most two places after the point), not &apos;%2&apos;</source>
        <translation>--%1 doit être en millimètres comme 5.5 ou 5,5 (au plus deux décimales), pas « %2 »</translation>
    </message>
    <message>
        <source>--%1 must be a whole number, not &apos;%2&apos;</source>
        <translation>--%1 doit être un nombre entier, pas « %2 »</translation>
    </message>
    <message>
        <source>Sheets are written with --sheets FILE; see --help</source>
        <translation>Les feuilles s&apos;écrivent avec --sheets FICHIER ; voir --help</translation>
    </message>
    <message>
        <source>--%1 %2: the file name must end in .pdf or .svg</source>
        <translation>--%1 %2 : le nom de fichier doit se terminer par .pdf ou .svg</translation>
    </message>
    <message>
        <source>--%1 applies only to an SVG: a PDF has no cut outlines</source>
        <translation>--%1 ne s&apos;applique qu&apos;à un SVG : un PDF n&apos;a pas de contours de coupe</translation>
    </message>
    <message>
        <source>%1 is not given and its default, %2, does not fit: %3</source>
        <translation>%1 n&apos;est pas donné et sa valeur par défaut, %2, ne convient pas : %3</translation>
    </message>
</context>
<context>
    <name>TSheetFiles</name>
    <message>
        <source>%1 has the name of a sheet but was not written by this program; it is left as it is</source>
        <translation>%1 porte le nom d&apos;une feuille mais n&apos;a pas été écrit par ce programme ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>%1 have the names of sheets but were not written by this program; they are left as they are</source>
        <translation>%1 portent les noms de feuilles mais n&apos;ont pas été écrits par ce programme ; ils sont laissés tels quels</translation>
    </message>
</context>
<context>
    <name>TSheetLayout</name>
    <message>
        <source>Multiplying set</source>
        <translation>Jeu de multiplication</translation>
    </message>
    <message>
        <source>Dividing set</source>
        <translation>Jeu de division</translation>
    </message>
    <message>
        <source>Multiplying and dividing sets</source>
        <translation>Jeux de multiplication et de division</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>, one extra copy</source>
        <translation>, un exemplaire de plus</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Rod %1</source>
        <translation>Réglette %1</translation>
    </message>
    <message>
        <source>Divisor ruler</source>
        <translation>Réglette du diviseur</translation>
    </message>
    <message>
        <source>Ruler %1</source>
        <translation>Réglette %1</translation>
    </message>
    <message>
        <source>Remainder ruler</source>
        <translation>Réglette des restes</translation>
    </message>
    <message>
        <source>Margins of %1 mm leave too little of a %2 x %3 mm sheet</source>
        <translation>Des marges de %1 mm laissent trop peu d&apos;une feuille de %2 x %3 mm</translation>
    </message>
    <message>
        <source>Cut marks need a gutter of at least %1 mm; choose a wider gutter, cut lines or a gutter of 0 to share the cuts</source>
        <translation>Les repères de coupe demandent un espacement d&apos;au moins %1 mm ; choisis un espacement plus large, des traits de coupe ou un espacement de 0 pour partager les coupes</translation>
    </message>
    <message>
        <source>Cut lines need a gutter of at least %1 mm, or a gutter of 0 to share the cuts</source>
        <translation>Les traits de coupe demandent un espacement d&apos;au moins %1 mm, ou un espacement de 0 pour partager les coupes</translation>
    </message>
    <message>
        <source>A kerf of %1 mm makes the cut outlines of neighbouring strips touch across a gutter of %2 mm; the largest kerf that fits is %3 mm, or a gutter of 0 shares the cuts</source>
        <translation>Une largeur de coupe de %1 mm fait se toucher les contours de bandes voisines à travers un espacement de %2 mm ; la plus grande largeur de coupe qui convient est %3 mm, ou un espacement de 0 partage les coupes</translation>
    </message>
    <message>
        <source>A kerf of %1 mm grows the cut outlines out of the printable area; the largest kerf that fits is %2 mm</source>
        <translation>Une largeur de coupe de %1 mm fait sortir les contours de coupe de la zone imprimable ; la plus grande largeur de coupe qui convient est %2 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide does not fit the %2 mm across the sheet; the widest that fits is %3 mm</source>
        <translation>Une réglette de %1 mm de large ne tient pas dans les %2 mm de la largeur de la feuille ; la plus large qui tient fait %3 mm</translation>
    </message>
    <message>
        <source>A rod of %1 rows %2 mm high does not fit the %3 mm the sheet leaves; the largest unit height that fits is %4 mm</source>
        <translation>Une réglette de %1 lignes de %2 mm de haut ne tient pas dans les %3 mm que laisse la feuille ; la plus grande hauteur de ligne qui tient est %4 mm</translation>
    </message>
    <message>
        <source>No rod fits the %1 mm the sheet leaves: a rod of %2 rows needs %3 mm at the smallest unit height, %4 mm</source>
        <translation>Aucune réglette ne tient dans les %1 mm que laisse la feuille : une réglette de %2 lignes demande %3 mm à la plus petite hauteur de ligne, %4 mm</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Feuille %1 sur %2</translation>
    </message>
    <message>
        <source>Print at 100% (actual size)</source>
        <translation>Imprimer à 100 % (taille réelle)</translation>
    </message>
    <message>
        <source>The calibration piece, an index rod and a %1 mm square, does not fit the sheet</source>
        <translation>La pièce de calibrage, une réglette index et un carré de %1 mm, ne tient pas sur la feuille</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Jeu %1</translation>
    </message>
    <message>
        <source>Calibration piece</source>
        <translation>Pièce de calibrage</translation>
    </message>
    <message>
        <source>Square %1 x %1 mm</source>
        <translation>Carré de %1 x %1 mm</translation>
    </message>
    <message>
        <source>Rod width %1 mm</source>
        <translation>Largeur de réglette %1 mm</translation>
    </message>
    <message>
        <source>Unit height %1 mm</source>
        <translation>Hauteur de ligne %1 mm</translation>
    </message>
    <message>
        <source>Kerf %1 mm</source>
        <translation>Largeur de coupe %1 mm</translation>
    </message>
    <message>
        <source>Gutter %1 mm</source>
        <translation>Espacement %1 mm</translation>
    </message>
    <message>
        <source>Cut colour %1</source>
        <translation>Couleur de coupe %1</translation>
    </message>
    <message>
        <source>%1, 1 copy</source>
        <translation>%1, 1 exemplaire</translation>
    </message>
    <message>
        <source>%1, %2 copies</source>
        <translation>%1, %2 exemplaires</translation>
    </message>
</context>
<context>
    <name>TSheetsDialog</name>
    <message>
        <source>Make a set</source>
        <translation>Fabriquer un jeu</translation>
    </message>
    <message>
        <source>Multiplying</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Dividing</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Complete s&amp;ets</source>
        <translation>Jeux c&amp;omplets</translation>
    </message>
    <message>
        <source>Rods for these &amp;numbers</source>
        <translation>Réglettes pour ces &amp;nombres</translation>
    </message>
    <message>
        <source>C&amp;ontents:</source>
        <translation>Conten&amp;u :</translation>
    </message>
    <message>
        <source>One e&amp;xtra copy of every rod</source>
        <translation>Un e&amp;xemplaire de plus de chaque réglette</translation>
    </message>
    <message>
        <source>Each set on a sheet of &amp;its own</source>
        <translation>Chaque jeu sur une feu&amp;ille à lui</translation>
    </message>
    <message>
        <source>Rod &amp;width (mm):</source>
        <translation>&amp;Largeur de réglette (mm) :</translation>
    </message>
    <message>
        <source>&amp;Unit height (mm):</source>
        <translation>&amp;Hauteur de ligne (mm) :</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>&amp;Font size (points):</source>
        <translation>&amp;Taille des caractères (points) :</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Custom paper width (mm)</source>
        <translation>Largeur du papier personnalisé (mm)</translation>
    </message>
    <message>
        <source>Custom paper height (mm)</source>
        <translation>Hauteur du papier personnalisé (mm)</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier :</translation>
    </message>
    <message>
        <source>&amp;Margins (mm):</source>
        <translation>&amp;Marges (mm) :</translation>
    </message>
    <message>
        <source>&amp;Gutter (mm):</source>
        <translation>&amp;Espacement (mm) :</translation>
    </message>
    <message>
        <source>T&amp;hin cut lines instead of cut marks</source>
        <translation>Traits de coupe &amp;fins au lieu de repères</translation>
    </message>
    <message>
        <source>&amp;Cut colour (SVG):</source>
        <translation>&amp;Couleur de coupe (SVG) :</translation>
    </message>
    <message>
        <source>&amp;Kerf (mm, SVG):</source>
        <translation>Lar&amp;geur de coupe (mm, SVG) :</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>Digits, triangles and wedges as filled areas to engrave, or as outlines to score: the whole sheet as vector work</source>
        <translation>Chiffres, triangles et coins en surfaces pleines à graver, ou en contours à marquer : toute la feuille en travail vectoriel</translation>
    </message>
    <message>
        <source>Engra&amp;ving (SVG):</source>
        <translation>Gra&amp;vure (SVG) :</translation>
    </message>
    <message>
        <source>Preview of the sheets</source>
        <translation>Aperçu des feuilles</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Imp&amp;rimer...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Save &amp;SVG...</source>
        <translation>Enregistrer en &amp;SVG...</translation>
    </message>
    <message>
        <source>Cali&amp;bration piece...</source>
        <translation>Pièce de cali&amp;brage...</translation>
    </message>
    <message>
        <source>A 50 mm square with the settings written in it and one index rod, to check the scale and the kerf first</source>
        <translation>Un carré de 50 mm avec les réglages écrits dedans et une réglette index, pour vérifier d&apos;abord l&apos;échelle et la largeur de coupe</translation>
    </message>
    <message>
        <source>Use %1 mm</source>
        <translation>Utiliser %1 mm</translation>
    </message>
    <message>
        <source>No sheets: a value is refused above.</source>
        <translation>Pas de feuilles : une valeur est refusée plus haut.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save SVG</source>
        <translation>Enregistrer en SVG</translation>
    </message>
    <message>
        <source>SVG for laser cutters (*.svg)</source>
        <translation>SVG pour découpeuse laser (*.svg)</translation>
    </message>
    <message>
        <source>Save the calibration piece</source>
        <translation>Enregistrer la pièce de calibrage</translation>
    </message>
    <message>
        <source>Se&amp;t:</source>
        <translation>&amp;Jeu :</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paysage</translation>
    </message>
    <message>
        <source>x</source>
        <comment>between the paper&apos;s width and height</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 feuille</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 feuilles</translation>
    </message>
</context>
<context>
    <name>TStepBar</name>
    <message>
        <source>First</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>The first step (Home)</source>
        <translation>La première étape (Début)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>The step before (Left, Backspace, Page Up)</source>
        <translation>L&apos;étape d&apos;avant (Gauche, Retour arrière, Page précédente)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>The next step (Right, Space, Page Down)</source>
        <translation>L&apos;étape suivante (Droite, Espace, Page suivante)</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>The last step (End)</source>
        <translation>La dernière étape (Fin)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout montrer</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>Toute l&apos;image</translation>
    </message>
</context>
<context>
    <name>TWorkedExampleWindow</name>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présenter</translation>
    </message>
    <message>
        <source>The lesson, full screen (F5); Escape returns</source>
        <translation>La leçon en plein écran (F5) ; Échap pour revenir</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Nombre :</translation>
    </message>
    <message>
        <source>Rod &amp;width:</source>
        <translation>&amp;Largeur de réglette :</translation>
    </message>
    <message>
        <source>Unit &amp;height:</source>
        <translation>&amp;Hauteur de ligne :</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Enregistrer l&apos;image sous...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Autres menus</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>, step %1 of %2: %3</source>
        <translation>, étape %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>The whole %1: %2. Next or the Right key steps through it.</source>
        <translation>La %1 entière : %2. « Suivant » ou la flèche droite la parcourt étape par étape.</translation>
    </message>
    <message>
        <source>There is no picture yet: type a number and a %1 and press &quot;Draw&quot;</source>
        <translation>Il n&apos;y a pas encore d&apos;image : tape un nombre et un %1 puis appuie sur « Dessiner »</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
</context>
<context>
    <name>TWorksheetArguments</name>
    <message>
        <source>--worksheet %1: the file name must end in .pdf</source>
        <translation>--worksheet %1 : le nom de fichier doit se terminer par .pdf</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Make a worksheet</source>
        <translation>Faire une fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>On pages after the problems</source>
        <translation>Sur des pages après les exercices</translation>
    </message>
    <message>
        <source>In a separate file, NAME-key.pdf</source>
        <translation>Dans un fichier à part, NOM-key.pdf</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paysage</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Enregistrer le PDF...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>E&amp;xercices :</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Corrigé :</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier :</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Graine :</translation>
    </message>
    <message>
        <source>The worksheet cannot be made: %1 %2</source>
        <translation>La fiche ne peut pas être faite : %1 %2</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Écrit : %1</translation>
    </message>
</context>
<context>
    <name>WorkedMeasures</name>
    <message>
        <source>The rod width must be from %1 to %2.</source>
        <translation>La largeur de réglette doit aller de %1 à %2.</translation>
    </message>
    <message>
        <source>The unit height must be from %1 to %2.</source>
        <translation>La hauteur de ligne doit aller de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1%2</source>
        <translation>Réglettes de multiplication de Dorvelle - %1%2</translation>
    </message>
    <message>
        <source>is too small for a problem of these sizes: one needs %1 x %2 mm within margins of %3 mm</source>
        <translation>est trop petit pour un exercice de ces tailles : il faut %1 x %2 mm à l&apos;intérieur de marges de %3 mm</translation>
    </message>
    <message>
        <source>Multiplication with the rods</source>
        <translation>La multiplication avec les réglettes</translation>
    </message>
    <message>
        <source>Division with the rods</source>
        <translation>La division avec les réglettes</translation>
    </message>
    <message>
        <source>Answer key: multiplication with the rods</source>
        <translation>Corrigé : la multiplication avec les réglettes</translation>
    </message>
    <message>
        <source>Answer key: division with the rods</source>
        <translation>Corrigé : la division avec les réglettes</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>%1 - page %2 of %3</source>
        <translation>%1 - page %2 sur %3</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>reste</translation>
    </message>
    <message>
        <source>The worksheet has no such document</source>
        <translation>La fiche n&apos;a pas ce document</translation>
    </message>
    <message>
        <source>Answer key: </source>
        <translation>Corrigé : </translation>
    </message>
    <message>
        <source>Worksheet: </source>
        <translation>Fiche d&apos;exercices : </translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Une page PDF ne peut pas avoir ce papier</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>Le PDF ne peut pas commencer</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>Le PDF ne peut pas prendre une page de plus</translation>
    </message>
    <message>
        <source>The PDF of the worksheet could not be completed</source>
        <translation>Le PDF de la fiche n&apos;a pas pu être terminé</translation>
    </message>
</context>
<context>
    <name>WorksheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
</TS>
