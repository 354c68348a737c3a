<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Type the %1 and press Enter.</source>
        <translation>Escribe el %1 y pulsa Intro.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: solo se permiten las cifras del 0 al 9; %2 no es una cifra.</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>cociente</translation>
    </message>
    <message>
        <source>product</source>
        <translation>producto</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>the %1 has %2 digits, not %3</source>
        <translation>el %1 tiene %2 cifras, no %3</translation>
    </message>
    <message>
        <source>one digit of the %1 is wrong</source>
        <translation>una cifra del %1 está mal</translation>
    </message>
    <message>
        <source>%1 digits of the %2 are wrong</source>
        <translation>%1 cifras del %2 están mal</translation>
    </message>
    <message>
        <source>a remainder must be less than the divisor %1</source>
        <translation>un resto tiene que ser menor que el divisor %1</translation>
    </message>
    <message>
        <source>the remainder is wrong</source>
        <translation>el resto está mal</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>Cannot create a picture of %1 pixels: a size cannot be negative</source>
        <translation>No se puede crear una imagen de %1 píxeles: un tamaño no puede ser negativo</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes no side longer than %2 pixels</source>
        <translation>No se puede crear una imagen de %1 píxeles: este programa no hace ningún lado de más de %2 píxeles</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes pictures of at most %2 pixels</source>
        <translation>No se puede crear una imagen de %1 píxeles: este programa hace imágenes de %2 píxeles como mucho</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: not enough memory</source>
        <translation>No se puede crear una imagen de %1 píxeles: no hay memoria suficiente</translation>
    </message>
</context>
<context>
    <name>BoxFace</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: %1 x %2 leaves the range of 32-bit numbers</source>
        <translation>La casilla de la cifra %1 para el multiplicador %2 no se puede dibujar: %1 × %2 sale del rango de los números de 32 bits</translation>
    </message>
</context>
<context>
    <name>CheckedInt</name>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>These rod measures are too large to draw: a position or size leaves the range of 32-bit numbers</source>
        <translation>Estas medidas de las regletas son demasiado grandes para dibujarlas: una posición o un tamaño sale del rango de los números de 32 bits</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>CupsLibrary</name>
    <message>
        <source>Printer selected is not valid
The print service&apos;s library %1 cannot be loaded: %2</source>
        <translation>La impresora elegida no es válida
No se puede cargar la biblioteca %1 del servicio de impresión: %2</translation>
    </message>
    <message>
        <source>it has no function %1</source>
        <translation>le falta la función %1</translation>
    </message>
</context>
<context>
    <name>DigitString</name>
    <message>
        <source>a space</source>
        <translation>un espacio</translation>
    </message>
</context>
<context>
    <name>Division</name>
    <message>
        <source>Type the %1: 1 to %2 digits.</source>
        <translation>%1: escribe de 1 a %2 cifras.</translation>
    </message>
    <message>
        <source>The %1 has a sign %2; type its digits only, as the rulers divide whole numbers without signs.</source>
        <translation>%1: quita el signo %2 y escribe solo las cifras, porque las regletas dividen números enteros sin signo.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: solo se permiten las cifras del 0 al 9; %2 no es una cifra.</translation>
    </message>
    <message>
        <source>The %1 has %2 digits; at most %3 are taken.</source>
        <translation>%1: has escrito %2 cifras; se admiten como mucho %3.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 remainder %4</source>
        <translation>%1 : %2 = %3 resto %4</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>The divisor is 0; no number can be divided by 0.</source>
        <translation>El divisor es 0; ningún número se puede dividir entre 0.</translation>
    </message>
    <message>
        <source>Write the division as NUMBER/DIVISOR, for example 8563/4.</source>
        <translation>Escribe la división como NÚMERO/DIVISOR, por ejemplo 8563/4.</translation>
    </message>
</context>
<context>
    <name>DivisionSteps</name>
    <message>
        <source>ruler %1</source>
        <translation>regleta %1</translation>
    </message>
    <message>
        <source>Divided by 1, the quotient is the number itself and the remainder 0. </source>
        <translation>Al dividir entre 1, el cociente es el mismo número y el resto es 0. </translation>
    </message>
    <message>
        <source>the remainder ruler</source>
        <translation>la regleta del resto</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>escribe %1</translation>
    </message>
    <message>
        <source>0 is a leading zero, not written</source>
        <translation>0 es un cero a la izquierda, no se escribe</translation>
    </message>
    <message>
        <source>%1, box %2, row %3: %4, the mark leads to row %5 of %6</source>
        <translation>%1, casilla %2, fila %3: %4, la marca lleva a la fila %5 de %6</translation>
    </message>
    <message>
        <source>Remainder ruler, box %1, row %2: the remainder is %2. </source>
        <translation>Regleta del resto, casilla %1, fila %2: el resto es %2. </translation>
    </message>
    <message>
        <source>Read the rods of %1 in box %2: %2 x %1 = %3</source>
        <translation>Lee las regletas de %1 en la casilla %2: %2 × %1 = %3</translation>
    </message>
    <message>
        <source>once</source>
        <translation>una vez</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 veces</translation>
    </message>
    <message>
        <source>%1 goes into %2 %3: write %4; %2 - %5 = %6</source>
        <translation>%1 cabe %3 en %2: escribe %4; %2 - %5 = %6</translation>
    </message>
    <message>
        <source>, bring down %1</source>
        <translation>, baja el %1</translation>
    </message>
    <message>
        <source>The last difference is the remainder. </source>
        <translation>La última diferencia es el resto. </translation>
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
        <translation>Uso: dorvelle [--export ARCHIVO [OPCIÓN...]]
     dorvelle --multiply NÚMEROxMULTIPLICADOR [--export ARCHIVO [OPCIÓN...]]
     dorvelle --divide NÚMERO/DIVISOR [--export ARCHIVO [OPCIÓN...]]
     dorvelle --sheets ARCHIVO.pdf|ARCHIVO.svg [OPCIÓN...]
     dorvelle --worksheet ARCHIVO.pdf [OPCIÓN...]</translation>
    </message>
    <message>
        <source>Draws Dorvelle&apos;s multiplying rods. Without arguments, opens the main window.</source>
        <translation>Dibuja las regletas de multiplicar de Dorvelle. Sin argumentos, abre la ventana principal.</translation>
    </message>
    <message>
        <source>Qt&apos;s own standard arguments, such as a style or the session a session manager
gives, are left to Qt: the window takes them and the other uses ignore them.</source>
        <translation>Los argumentos estándar de Qt, como un estilo o la sesión que asigna un gestor de
sesiones, se dejan a Qt: la ventana los toma y los demás usos los ignoran.</translation>
    </message>
    <message>
        <source>0 when done, 1 when standard output cannot be written, 2 when the arguments are wrong or the file cannot be written.</source>
        <translation>0 si ha terminado, 1 si no se puede escribir en la salida estándar, 2 si los argumentos son incorrectos o no se puede escribir el archivo.</translation>
    </message>
    <message>
        <source>Exit status: </source>
        <translation>Código de salida: </translation>
    </message>
</context>
<context>
    <name>Multiplication</name>
    <message>
        <source>Type a number to multiply: 1 to %1 digits.</source>
        <translation>Escribe un número para multiplicar: de 1 a %1 cifras.</translation>
    </message>
    <message>
        <source>The number may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>El número solo puede tener las cifras del 0 al 9; %1 no es una cifra.</translation>
    </message>
    <message>
        <source>The number has %1 digits; the rods take at most %2.</source>
        <translation>El número tiene %1 cifras; las regletas admiten como mucho %2.</translation>
    </message>
    <message>
        <source>Type a multiplier: a digit 1 to 9, or several digits.</source>
        <translation>Escribe un multiplicador: una cifra del 1 al 9, o varias cifras.</translation>
    </message>
    <message>
        <source>The multiplier may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>El multiplicador solo puede tener las cifras del 0 al 9; %1 no es una cifra.</translation>
    </message>
    <message>
        <source>The multiplier has %1 digits; at most %2 are taken.</source>
        <translation>El multiplicador tiene %1 cifras; se admiten como mucho %2.</translation>
    </message>
    <message>
        <source>The multiplier is 0; it must be 1 or more.</source>
        <translation>El multiplicador es 0; tiene que ser 1 o más.</translation>
    </message>
    <message>
        <source>Write the multiplication as NUMBERxMULTIPLIER, for example 8563x4.</source>
        <translation>Escribe la multiplicación como NÚMEROxMULTIPLICADOR, por ejemplo 8563x4.</translation>
    </message>
</context>
<context>
    <name>MultiplicationSteps</name>
    <message>
        <source>the index rod</source>
        <translation>la regleta índice</translation>
    </message>
    <message>
        <source>rod %1</source>
        <translation>regleta %1</translation>
    </message>
    <message>
        <source>Add the partial products: %1 x %2 = %3</source>
        <translation>Suma los productos parciales: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>the rods have no box for 0; write 0. </source>
        <translation>las regletas no tienen casilla para el 0; escribe 0. </translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>, carry row %1</source>
        <translation>, fila de la llevada %1</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>escribe %1</translation>
    </message>
    <message>
        <source>%1 is a leading zero, not written</source>
        <translation>%1 es un cero a la izquierda, no se escribe</translation>
    </message>
    <message>
        <source>, carry to row %1 of %2</source>
        <translation>, me llevo a la fila %1 de %2</translation>
    </message>
    <message>
        <source>nothing more to write</source>
        <translation>no queda nada por escribir</translation>
    </message>
    <message>
        <source>Index rod, row %1: carry %2, %3. </source>
        <translation>Regleta índice, fila %1: me llevo %2, %3. </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>write FILE without opening a window:
  FILE.png  the picture &quot;Draw it&quot; makes, pixel for pixel
  FILE.svg  the same picture as vectors
  FILE.pdf  the page &quot;Print full rod set&quot; prints</source>
        <translation>escribe ARCHIVO sin abrir ninguna ventana:
  ARCHIVO.png  la imagen que hace «Dibujar», píxel a píxel
  ARCHIVO.svg  la misma imagen en vectores
  ARCHIVO.pdf  la página que imprime «Imprimir juego completo»</translation>
    </message>
    <message>
        <source>%1 to %2 pixels (default %3)</source>
        <translation>de %1 a %2 píxeles (por defecto %3)</translation>
    </message>
    <message>
        <source>%1 to %2 points, 0 for the automatic size (default %3);
with --sheets up to %4 points</source>
        <translation>de %1 a %2 puntos, 0 para el tamaño automático (por defecto %3);
con --sheets hasta %4 puntos</translation>
    </message>
    <message>
        <source>all rods, or the rod for the digit TEXT (default all)</source>
        <translation>todas las regletas, o la regleta de la cifra TEXT (por defecto all)</translation>
    </message>
    <message>
        <source>all boxes, or the box for the index TEXT (default all)</source>
        <translation>todas las casillas, o la casilla del índice TEXT (por defecto all)</translation>
    </message>
    <message>
        <source>A4 (the default), Letter, Legal or A3 with margins of 0.25 in,
or WxH@DPI: a printable area of exactly W x H dots at DPI dots
per inch, without margins; DPI from 1 to %1, what printers
print, and W and H at most %2 inches at DPI</source>
        <translation>A4 (por defecto), Letter, Legal o A3 con márgenes de 0,25 pulgadas,
o AxH@DPI: un área imprimible de exactamente A x H puntos a DPI
puntos por pulgada, sin márgenes; DPI de 1 a %1, lo que imprimen
las impresoras, y A y H como mucho %2 pulgadas a DPI</translation>
    </message>
    <message>
        <source>turn the page; with --sheets or --worksheet, the paper</source>
        <translation>gira la página; con --sheets o --worksheet, el papel</translation>
    </message>
    <message>
        <source>multiplying, the multiplying rods (the default), or
dividing, the dividing rulers, always whole; with --sheets
also both, a set of each</source>
        <translation>multiplying, las regletas de multiplicar (por defecto), o
dividing, las regletas de dividir, siempre completas; con --sheets
también both, un juego de cada</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the rods laid out for
NUMBER (1 to 40 digits), the reading path for each digit of
MULTIPLIER marked, and the product written under them; takes
--rod-width (%1 to %2) and --unit-height (%3 to %4);
without --export: prints NUMBER x MULTIPLIER = PRODUCT</source>
        <translation>con --export ARCHIVO.png o ARCHIVO.svg: las regletas colocadas
para NÚMERO (de 1 a 40 cifras), el camino de lectura de cada cifra
del MULTIPLICADOR marcado y el producto escrito debajo; admite
--rod-width (%1 a %2) y --unit-height (%3 a %4);
sin --export: escribe NÚMERO x MULTIPLICADOR = PRODUCTO</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the dividing rulers laid
out for NUMBER with the path marked, or for a longer DIVISOR
its multiplying rods and the long division; takes the same
--rod-width and --unit-height as --multiply; without --export:
prints NUMBER / DIVISOR = QUOTIENT remainder R, read off the
dividing rulers for a DIVISOR of one digit, by long division
with the multiplying rods for a longer one (each 1 to 40 digits)</source>
        <translation>con --export ARCHIVO.png o ARCHIVO.svg: las regletas de dividir
colocadas para NÚMERO con el camino marcado, o para un DIVISOR más
largo sus regletas de multiplicar y la división larga; admite los
mismos --rod-width y --unit-height que --multiply; sin --export:
escribe NÚMERO : DIVISOR = COCIENTE resto R, leído en las regletas
de dividir para un DIVISOR de una cifra, por división larga con las
regletas de multiplicar para uno más largo (cada uno de 1 a 40 cifras)</translation>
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
        <translation>un juego para recortar, a tamaño real en hojas de papel, con marcas
de corte, un pie de página y una barra de escala de 50 mm en cada hoja:
  ARCHIVO.pdf  todas las hojas, una por página, para imprimir al 100 %
  ARCHIVO.svg  para una cortadora láser: un archivo por hoja
               (ARCHIVO-1.svg, ARCHIVO-2.svg, ...; una sola hoja se
               queda en ARCHIVO.svg) en tres capas: «Cut», los contornos
               de las tiras en el color de corte; «Score», cada línea
               en azul; «Engrave», las superficies rellenas en negro</translation>
    </message>
    <message>
        <source>instead of --sheets: one small piece, a 50 mm square with
the settings written in it and one index rod, at the options&apos;
size and kerf, to check the scale and the kerf before a class
set is cut; takes the options of --sheets but the contents</source>
        <translation>en lugar de --sheets: una pieza pequeña, un cuadrado de 50 mm con los
ajustes escritos dentro y una regleta índice, al tamaño y ancho de
corte de las opciones, para comprobar la escala y el ancho de corte
antes de cortar el juego de una clase; admite las opciones de
--sheets salvo el contenido</translation>
    </message>
    <message>
        <source>problems to work with the rods, for writing by hand: a name
and date line, the problems numbered, and the kind, sizes and
seed in the footer of every page; takes --paper and --landscape
as --sheets does</source>
        <translation>ejercicios para hacer con las regletas, a mano: una línea para el
nombre y la fecha, los ejercicios numerados, y el tipo, los tamaños
y la semilla en el pie de cada página; admite --paper y --landscape
como --sheets</translation>
    </message>
    <message>
        <source>the language of the windows and of every text for this run:
de, es, fr, it, nl or pt_BR, or en for English (default: the
system&apos;s language)</source>
        <translation>el idioma de las ventanas y de todos los textos en esta ejecución:
de, es, fr, it, nl o pt_BR, o en para inglés (por defecto: el
idioma del sistema)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>muestra este texto</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>muestra la versión del programa</translation>
    </message>
    <message>
        <source>For a PNG or an SVG, the main window&apos;s settings:</source>
        <translation>Para un PNG o un SVG, los ajustes de la ventana principal:</translation>
    </message>
    <message>
        <source>For a PDF, the page:</source>
        <translation>Para un PDF, la página:</translation>
    </message>
    <message>
        <source>For any of the three:</source>
        <translation>Para cualquiera de los tres:</translation>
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
        <translation>--page tiene que ser %1 o AxH@DPI, no «%2»</translation>
    </message>
    <message>
        <source>--page %1: the resolution must be at least 1 dot per inch</source>
        <translation>--page %1: la resolución tiene que ser de al menos 1 punto por pulgada</translation>
    </message>
    <message>
        <source>--page %1: a printer prints at most %2 dots per inch</source>
        <translation>--page %1: una impresora imprime como mucho %2 puntos por pulgada</translation>
    </message>
    <message>
        <source>--page %1: a page can be at most %2 inches wide and high</source>
        <translation>--page %1: una página puede tener como mucho %2 pulgadas de ancho y de alto</translation>
    </message>
    <message>
        <source>--page %1: the rods need a printable area of at least 78 x 47 dots</source>
        <translation>--page %1: las regletas necesitan un área imprimible de al menos 78 x 47 puntos</translation>
    </message>
    <message>
        <source>--page %1: a PDF page cannot be exactly %2 dots at %3 dpi; the nearest sizes are %4</source>
        <translation>--page %1: una página PDF no puede tener exactamente %2 puntos a %3 ppp; los tamaños más cercanos son %4</translation>
    </message>
    <message>
        <source>--page %1: no PDF page has this printable area</source>
        <translation>--page %1: ninguna página PDF tiene esta área imprimible</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora elegida no es válida</translation>
    </message>
    <message>
        <source>The PDF page could not be completed</source>
        <translation>No se ha podido terminar la página PDF</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: a size cannot be negative</source>
        <translation>La imagen tendría %1 píxeles: un tamaño no puede ser negativo</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is empty</source>
        <translation>La imagen tendría %1 píxeles: está vacía</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is too large</source>
        <translation>La imagen tendría %1 píxeles: es demasiado grande</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels: a PNG file can be at most %3 pixels wide and %3 high</source>
        <translation>La imagen tendría %1 x %2 píxeles: un archivo PNG puede tener como mucho %3 píxeles de ancho y %3 de alto</translation>
    </message>
    <message>
        <source>the PNG encoder refused the picture</source>
        <translation>el codificador PNG ha rechazado la imagen</translation>
    </message>
    <message>
        <source>the drawing cannot begin</source>
        <translation>el dibujo no puede empezar</translation>
    </message>
    <message>
        <source>Cannot write %1: the name must end in .png, .svg or .pdf</source>
        <translation>No se puede escribir %1: el nombre tiene que terminar en .png, .svg o .pdf</translation>
    </message>
</context>
<context>
    <name>PracticeSettings</name>
    <message>
        <source>what the problems ask</source>
        <translation>lo que piden los ejercicios</translation>
    </message>
    <message>
        <source>the digits of the number multiplied or divided</source>
        <translation>las cifras del número que se multiplica o se divide</translation>
    </message>
    <message>
        <source>the digits of the multiplier (one digit: 2 to 9), or of the divisor, at most 3</source>
        <translation>las cifras del multiplicador (una cifra: de 2 a 9), o del divisor, como mucho 3</translation>
    </message>
    <message>
        <source>the problems on a worksheet</source>
        <translation>los ejercicios de una ficha</translation>
    </message>
    <message>
        <source>the series of problems: the same seed and sizes give the same problems</source>
        <translation>la serie de ejercicios: la misma semilla y los mismos tamaños dan los mismos ejercicios</translation>
    </message>
    <message>
        <source>where the answers go (on pages after the problems, in FILE-key.pdf, or nowhere)</source>
        <translation>dónde van las soluciones (en páginas tras los ejercicios, en ARCHIVO-key.pdf o en ninguna parte)</translation>
    </message>
    <message>
        <source>the worksheet&apos;s paper: A4, Letter, Legal, A3 or WxHmm</source>
        <translation>el papel de la ficha: A4, Letter, Legal, A3 o AxHmm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>gira el papel</translation>
    </message>
    <message>
        <source>the rods on the screen, or hidden for a set on the desk</source>
        <translation>las regletas en la pantalla, u ocultas para un juego sobre la mesa</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(por defecto %1)</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>tiene que ser un número entero de %1 a %2, no «%3»</translation>
    </message>
    <message>
        <source>must be %1, not &apos;%2&apos;</source>
        <translation>tiene que ser %1, no «%2»</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not %3</source>
        <translation>tiene que ser un número entero de %1 a %2, no %3</translation>
    </message>
    <message>
        <source>must be 1 to %1 for a divisor, not %2</source>
        <translation>tiene que ser de 1 a %1 para un divisor, no %2</translation>
    </message>
    <message>
        <source>must be at least the divisor&apos;s %1 digits, not %2, so that the quotient is not 0</source>
        <translation>tiene que tener al menos las %1 cifras del divisor, no %2, para que el cociente no sea 0</translation>
    </message>
    <message>
        <source>must be at most %1: there are no more different problems of these sizes, not %2</source>
        <translation>tiene que ser como mucho %1: no hay más ejercicios distintos de estos tamaños, no %2</translation>
    </message>
    <message>
        <source>Multiplication of %1-digit numbers by %2-digit multipliers</source>
        <translation>Multiplicación de números de %1 cifras por multiplicadores de %2 cifras</translation>
    </message>
    <message>
        <source>Division of %1-digit numbers by %2-digit divisors</source>
        <translation>División de números de %1 cifras entre divisores de %2 cifras</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, semilla %2</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 x %2</source>
        <translation>Regletas de multiplicar de Dorvelle - %1 x %2</translation>
    </message>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 / %2</source>
        <translation>Regletas de multiplicar de Dorvelle - %1 : %2</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada elegida</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The print service cannot be reached: %1</source>
        <translation>No se puede acceder al servicio de impresión: %1</translation>
    </message>
    <message>
        <source>Printer selected is not valid
%1</source>
        <translation>La impresora elegida no es válida
%1</translation>
    </message>
    <message>
        <source>The print service at %1 cannot be reached.</source>
        <translation>No se puede acceder al servicio de impresión en %1.</translation>
    </message>
    <message>
        <source>The page was not printed on %1
%2</source>
        <translation>La página no se ha impreso en %1
%2</translation>
    </message>
</context>
<context>
    <name>RodParts</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: the row its triangle points at, %3, leaves the range of 32-bit positions</source>
        <translation>La casilla de la cifra %1 para el multiplicador %2 no se puede dibujar: la fila a la que apunta su triángulo, %3, sale del rango de las posiciones de 32 bits</translation>
    </message>
</context>
<context>
    <name>RodPrinting</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora elegida no es válida</translation>
    </message>
</context>
<context>
    <name>RodReading</name>
    <message>
        <source>A reading takes one multiplier digit, 0 to 9.</source>
        <translation>Una lectura toma una sola cifra del multiplicador, del 0 al 9.</translation>
    </message>
    <message>
        <source>The rods are made for the digits 0 to 9 only.</source>
        <translation>Las regletas están hechas solo para las cifras del 0 al 9.</translation>
    </message>
</context>
<context>
    <name>SheetDigits</name>
    <message>
        <source>digits a person can read, %1 mm high</source>
        <translation>cifras legibles de %1 mm de alto</translation>
    </message>
    <message>
        <source>A unit height of %1 mm is too small for %2; the smallest that works is %3 mm</source>
        <translation>Una altura de fila de %1 mm es demasiado pequeña para %2; la más pequeña que sirve es %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide leaves too narrow columns for %2; the narrowest that works is %3 mm</source>
        <translation>Una regleta de %1 mm de ancho deja columnas demasiado estrechas para %2; la más estrecha que sirve mide %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide with a unit height of %2 mm has no room for %3; give a font size</source>
        <translation>Una regleta de %1 mm de ancho con una altura de fila de %2 mm no tiene sitio para %3; indica un tamaño de letra</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>%1 mm: measure it to check the scale</source>
        <translation>%1 mm: mídela para comprobar la escala</translation>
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
        <translation>Regletas de multiplicar de Dorvelle - %1</translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Una página PDF no puede tener este papel</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>El PDF no puede empezar</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>El PDF no admite otra página</translation>
    </message>
    <message>
        <source>The PDF of the sheets could not be completed</source>
        <translation>No se ha podido terminar el PDF de las hojas</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>A4 (the default), Letter, Legal, A3 or WxHmm, e.g. 300x200mm</source>
        <translation>A4 (por defecto), Letter, Legal, A3 o AxHmm, p. ej. 300x200mm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>gira el papel</translation>
    </message>
    <message>
        <source>the margins (default %1)</source>
        <translation>los márgenes (por defecto %1)</translation>
    </message>
    <message>
        <source>the width of each strip (default %1)</source>
        <translation>el ancho de cada tira (por defecto %1)</translation>
    </message>
    <message>
        <source>the height of one unit row (default %1); a rod has 46 rows,
a dividing ruler 45, and must fit the sheet whole</source>
        <translation>la altura de una fila (por defecto %1); una regleta tiene 46 filas,
una regleta de dividir 45, y tiene que caber entera en la hoja</translation>
    </message>
    <message>
        <source>the digits&apos; size, 1 to %3 points; 0 picks it from the unit
height (default %1)</source>
        <translation>el tamaño de las cifras, de 1 a %3 puntos; 0 lo elige según la
altura de fila (por defecto %1)</translation>
    </message>
    <message>
        <source>N complete sets, %2 to %3 (default %1)</source>
        <translation>N juegos completos, de %2 a %3 (por defecto %1)</translation>
    </message>
    <message>
        <source>instead of --sets: for each digit as many rods as the most it
appears in one of the numbers, and one index rod (for the
dividing set its divisor and remainder rulers)</source>
        <translation>en lugar de --sets: para cada cifra tantas regletas como veces
aparece como mucho en uno de los números, y una regleta índice (para
el juego de dividir sus regletas del divisor y del resto)</translation>
    </message>
    <message>
        <source>one more copy of every rod</source>
        <translation>una copia más de cada regleta</translation>
    </message>
    <message>
        <source>multiplying (the default), dividing or both</source>
        <translation>multiplying (por defecto), dividing o both</translation>
    </message>
    <message>
        <source>with --sets: each set starts on a sheet of its own</source>
        <translation>con --sets: cada juego empieza en una hoja propia</translation>
    </message>
    <message>
        <source>the space between strips (default %1); 0: the strips abut
and neighbours share one cut, spaced by the kerf</source>
        <translation>el espacio entre tiras (por defecto %1); 0: las tiras se tocan y
las vecinas comparten un corte, separadas por el ancho de corte</translation>
    </message>
    <message>
        <source>thin lines round every strip instead of marks at its corners</source>
        <translation>líneas finas alrededor de cada tira en lugar de marcas en sus esquinas</translation>
    </message>
    <message>
        <source>the cut outlines&apos; colour in an SVG (default %1)</source>
        <translation>el color de los contornos de corte en un SVG (por defecto %1)</translation>
    </message>
    <message>
        <source>the laser&apos;s kerf: an SVG&apos;s cut outlines grow by half of it,
so that every strip comes out at its true size (default %1);
less than the gutter</source>
        <translation>el ancho de corte del láser: los contornos de corte de un SVG
crecen la mitad, para que cada tira salga a su tamaño real
(por defecto %1); menos que la separación</translation>
    </message>
    <message>
        <source>in an SVG, digits, triangles and wedges as filled areas to
engrave (fill, the default) or as outlines to score (lines)</source>
        <translation>en un SVG, cifras, triángulos y cuñas como superficies rellenas para
grabar (fill, por defecto) o como contornos para marcar (lines)</translation>
    </message>
    <message>
        <source>The %1 must be from %2 to %3 mm, not %4</source>
        <translation>%1: de %2 a %3 mm, no %4</translation>
    </message>
    <message>
        <source>The paper must be %1 or WIDTHxHEIGHTmm, not &quot;%2&quot;</source>
        <translation>El papel tiene que ser %1 o ANCHOxALTOmm, no «%2»</translation>
    </message>
    <message>
        <source>paper&apos;s width</source>
        <translation>Ancho del papel</translation>
    </message>
    <message>
        <source>paper&apos;s height</source>
        <translation>Alto del papel</translation>
    </message>
    <message>
        <source>The cut colour must be #RRGGBB, not &quot;%1&quot;</source>
        <translation>El color de corte tiene que ser #RRGGBB, no «%1»</translation>
    </message>
    <message>
        <source>The engraving must be fill or lines, not &apos;%1&apos;</source>
        <translation>El grabado tiene que ser fill o lines, no «%1»</translation>
    </message>
    <message>
        <source>Give at least one number</source>
        <translation>Escribe al menos un número</translation>
    </message>
    <message>
        <source>Give at most %1 numbers, not %2</source>
        <translation>Escribe como mucho %1 números, no %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of the digits 0 to 9</source>
        <translation>«%1» no es un número de cifras del 0 al 9</translation>
    </message>
    <message>
        <source>A number has at most %1 digits, not %2</source>
        <translation>Un número tiene como mucho %1 cifras, no %2</translation>
    </message>
    <message>
        <source>The number of sets must be from %1 to %2, not %3</source>
        <translation>El número de juegos tiene que ir de %1 a %2, no %3</translation>
    </message>
    <message>
        <source>rod width</source>
        <translation>Ancho de regleta</translation>
    </message>
    <message>
        <source>unit height</source>
        <translation>Altura de fila</translation>
    </message>
    <message>
        <source>The font size must be from %1 (automatic) to %2 points, not %3</source>
        <translation>El tamaño de letra tiene que ir de %1 (automático) a %2 puntos, no %3</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>kerf</source>
        <translation>Ancho de corte</translation>
    </message>
</context>
<context>
    <name>SheetSvg</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1, %2</source>
        <translation>Regletas de multiplicar de Dorvelle - %1, %2</translation>
    </message>
    <message>
        <source>Made by Dorvelle&apos;s Multiplying Rods for a laser cutter: %1; rod width %2 mm; unit height %3 mm; kerf %4 mm; cut colour %5; engraving %6; sheet %7 of %8; paper %9 (%10 x %11 mm)</source>
        <translation>Hecho con las regletas de multiplicar de Dorvelle para una cortadora láser: %1; ancho de regleta %2 mm; altura de fila %3 mm; ancho de corte %4 mm; color de corte %5; grabado %6; hoja %7 de %8; papel %9 (%10 x %11 mm)</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>relleno</translation>
    </message>
    <message>
        <source>as lines only</source>
        <translation>solo con líneas</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 horizontal</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened for the window (--export needs none)</source>
        <translation>no se ha podido abrir ninguna pantalla para la ventana (--export no necesita ninguna)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Se ha producido un error desconocido</translation>
    </message>
</context>
<context>
    <name>TArguments</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se ha dado más de una vez</translation>
    </message>
    <message>
        <source>--language must be a language code such as de or pt_BR, not &apos;%1&apos;</source>
        <translation>--language tiene que ser un código de idioma como de o pt_BR, no «%1»</translation>
    </message>
    <message>
        <source>--set must be multiplying, dividing or both, not &apos;%1&apos;</source>
        <translation>--set tiene que ser multiplying, dividing o both, no «%1»</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 no se aplica a %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 y %2 no se pueden dar juntos</translation>
    </message>
    <message>
        <source>%1 needs a command; see --help</source>
        <translation>%1 necesita una orden; consulta --help</translation>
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
        <translation>%1 necesita %2; consulta --help</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 %2, not a regular file; it is left as it is</source>
        <translation>%1 %2, no es un archivo normal; se deja como está</translation>
    </message>
    <message>
        <source>it leads to</source>
        <translation>lleva a</translation>
    </message>
    <message>
        <source>it is</source>
        <translation>es</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder where only a file&apos;s owner may replace it; it is left as it is</source>
        <translation>pertenece a otro usuario en una carpeta donde solo el dueño de un archivo puede sustituirlo; se deja como está</translation>
    </message>
    <message>
        <source>it is marked as a file that cannot be changed (immutable or append-only); it is left as it is</source>
        <translation>está marcado como archivo que no se puede cambiar (inmutable o solo de añadir); se deja como está</translation>
    </message>
    <message>
        <source>it changed while it was being written</source>
        <translation>ha cambiado mientras se escribía</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 tiene que ser un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>No font with the digits 0 to 9 is installed, so the rods cannot be written; install one (such as Liberation Sans) and try again</source>
        <translation>No hay instalada ninguna fuente con las cifras del 0 al 9, así que no se pueden escribir las regletas; instala una (como Liberation Sans) y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>No se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>--export %1: the file name must end in .png, .svg or .pdf</source>
        <translation>--export %1: el nombre del archivo tiene que terminar en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>--%1 does not apply to a PDF: the printed page takes its measures from the page</source>
        <translation>--%1 no se aplica a un PDF: la página impresa toma sus medidas de la página</translation>
    </message>
    <message>
        <source>--%1 applies only to a PDF</source>
        <translation>--%1 solo se aplica a un PDF</translation>
    </message>
    <message>
        <source>--set both applies only to --sheets: an export holds one set</source>
        <translation>--set both solo se aplica a --sheets: una exportación contiene un solo juego</translation>
    </message>
    <message>
        <source>--%1 does not apply to the dividing set: it is always drawn whole</source>
        <translation>--%1 no se aplica al juego de dividir: siempre se dibuja completo</translation>
    </message>
    <message>
        <source>%1 writes a PNG or an SVG, not a PDF</source>
        <translation>%1 escribe un PNG o un SVG, no un PDF</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
</context>
<context>
    <name>TDivideDialog</name>
    <message>
        <source>Divide a number</source>
        <translation>Dividir un número</translation>
    </message>
    <message>
        <source>division</source>
        <translation>división</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>divisor</translation>
    </message>
    <message>
        <source>&amp;Divisor:</source>
        <translation>&amp;Divisor:</translation>
    </message>
</context>
<context>
    <name>TFileSet</name>
    <message>
        <source>%1 was written, the other files are left as they were</source>
        <translation>Se ha escrito %1, los demás archivos se quedan como estaban</translation>
    </message>
    <message>
        <source>%1 and %2 were written, the other files are left as they were</source>
        <translation>Se han escrito %1 y %2, los demás archivos se quedan como estaban</translation>
    </message>
    <message>
        <source>%1 to %2 were written, the other files are left as they were</source>
        <translation>Se han escrito de %1 a %2, los demás archivos se quedan como estaban</translation>
    </message>
    <message>
        <source>Cannot remove %1: it changed while the new files were being written</source>
        <translation>No se puede borrar %1: ha cambiado mientras se escribían los archivos nuevos</translation>
    </message>
    <message>
        <source>Every new file is written, but %1 cannot be removed: %2</source>
        <translation>Todos los archivos nuevos están escritos, pero no se puede borrar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it leads to the same file as %2</source>
        <translation>No se puede escribir %1: lleva al mismo archivo que %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Full set of rods</source>
        <translation>Juego completo de regletas</translation>
    </message>
    <message>
        <source>Box %1 of every rod</source>
        <translation>Casilla %1 de cada regleta</translation>
    </message>
    <message>
        <source>Every box of rod %1</source>
        <translation>Todas las casillas de la regleta %1</translation>
    </message>
    <message>
        <source>Box %1 of rod %2</source>
        <translation>Casilla %1 de la regleta %2</translation>
    </message>
    <message>
        <source>%1, rod width %2, unit height %3</source>
        <translation>%1, ancho de regleta %2, altura de fila %3</translation>
    </message>
    <message>
        <source>To use Dorvelle&apos;s Rods to multiply, print a set of rods on havy paper and cut them into </source>
        <translation>Para multiplicar con las regletas de Dorvelle, imprime un juego de regletas en papel grueso y recórtalo en </translation>
    </message>
    <message>
        <source>separate strips. </source>
        <translation>tiras separadas. </translation>
    </message>
    <message>
        <source>Here&apos;s an example of how to multiply 8563 by 4.  First, arrange the Index, 8,5,6 and 3 </source>
        <translation>Aquí tienes un ejemplo de cómo multiplicar 8563 por 4. Primero, coloca la regleta índice y las regletas 8, 5, 6 y 3 </translation>
    </message>
    <message>
        <source>rods from left to right. </source>
        <translation>de izquierda a derecha. </translation>
    </message>
    <message>
        <source>Now, starting at the right-most rod, the &quot;3&quot; rod,  move down to the &quot;4&apos; row </source>
        <translation>Ahora, empezando por la regleta de más a la derecha, la regleta «3», baja hasta la fila «4» </translation>
    </message>
    <message>
        <source>(indicated by the index rod).  The topmost number at this intersection point is &quot;2&quot; </source>
        <translation>(la que indica la regleta índice). El número de arriba en ese cruce es «2» </translation>
    </message>
    <message>
        <source>and is the rightmost number in the answer.  Now starting with this position, simply </source>
        <translation>y es la cifra de más a la derecha del resultado. Desde esa posición, solo tienes que </translation>
    </message>
    <message>
        <source>follow the &quot;arrows&quot; to the left to produce the answer,  34252.</source>
        <translation>seguir las «flechas» hacia la izquierda para obtener el resultado, 34252.</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Multiply a number...</source>
        <translation>Multiplicar un número...</translation>
    </message>
    <message>
        <source>Draw division set</source>
        <translation>Dibujar juego de dividir</translation>
    </message>
    <message>
        <source>Print division set...</source>
        <translation>Imprimir juego de dividir...</translation>
    </message>
    <message>
        <source>Divide a number...</source>
        <translation>Dividir un número...</translation>
    </message>
    <message>
        <source>Make a set...</source>
        <translation>Hacer un juego...</translation>
    </message>
    <message>
        <source>Practise...</source>
        <translation>Practicar...</translation>
    </message>
    <message>
        <source>How to use the rods</source>
        <translation>Cómo usar las regletas</translation>
    </message>
    <message>
        <source>How to read the sample</source>
        <translation>Cómo leer el ejemplo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Total rod size is %1 X %2</source>
        <translation>Tamaño total de una regleta: %1 X %2</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press &quot;Draw it&quot; first</source>
        <translation>Todavía no hay ninguna imagen que guardar: pulsa primero «Dibujar»</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF page with a full set (*.pdf)</source>
        <translation>Página PDF con un juego completo (*.pdf)</translation>
    </message>
    <message>
        <source>Full dividing set, rod width %1, unit height %2</source>
        <translation>Juego de dividir completo, ancho de regleta %1, altura de fila %2</translation>
    </message>
    <message>
        <source>Usage sample: %1 x %2 = %3, rod width %4, unit height %5</source>
        <translation>Ejemplo: %1 × %2 = %3, ancho de regleta %4, altura de fila %5</translation>
    </message>
</context>
<context>
    <name>TForm1Description</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods</source>
        <translation>Regletas de multiplicar de Dorvelle</translation>
    </message>
    <message>
        <source>Font size (0=Auto)</source>
        <translation>Tamaño de letra (0=auto)</translation>
    </message>
    <message>
        <source>Rod Size (pixels)</source>
        <translation>Tamaño de regleta (píxeles)</translation>
    </message>
    <message>
        <source>Rod Width</source>
        <translation>Ancho de regleta</translation>
    </message>
    <message>
        <source>Unit Box Height</source>
        <translation>Altura de casilla</translation>
    </message>
    <message>
        <source>Draw it</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Print full rod set</source>
        <translation>Imprimir juego completo</translation>
    </message>
    <message>
        <source>Background Info</source>
        <translation>Un poco de historia</translation>
    </message>
    <message>
        <source>Usage sample</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Digit (which rod)</source>
        <translation>Cifra (qué regleta)</translation>
    </message>
    <message>
        <source>Single  rod for #</source>
        <translation>Una sola regleta para #</translation>
    </message>
    <message>
        <source>All rods (0-9)</source>
        <translation>Todas las regletas (0-9)</translation>
    </message>
    <message>
        <source>Index (vertical position)</source>
        <translation>Índice (posición vertical)</translation>
    </message>
    <message>
        <source>Single box for #</source>
        <translation>Una sola casilla para #</translation>
    </message>
    <message>
        <source>All boxes (1-9)</source>
        <translation>Todas las casillas (1-9)</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>History of the rods</source>
        <translation>Historia de las regletas</translation>
    </message>
    <message>
        <source>Rods for multiplication, for division and even for the extraction of square roots</source>
        <translation>Unas varillas para multiplicar, para dividir e incluso para extraer raíces cuadradas</translation>
    </message>
    <message>
        <source>were described in a book published in 1617 by the inventor of logarithms, one of</source>
        <translation>se describieron en un libro publicado en 1617 por el inventor de los logaritmos; eran uno de</translation>
    </message>
    <message>
        <source>several devices he made to take the labour out of multiplying and dividing. The</source>
        <translation>los varios aparatos que ideó para quitar trabajo a la multiplicación y la división. Las</translation>
    </message>
    <message>
        <source>rods stayed in use for a long time afterwards, and became a favourite way of</source>
        <translation>varillas siguieron en uso mucho tiempo después y se convirtieron en una forma muy querida de</translation>
    </message>
    <message>
        <source>showing school pupils how multiplication works.</source>
        <translation>enseñar a los alumnos cómo funciona la multiplicación.</translation>
    </message>
    <message>
        <source>At the end of the 1800s two Frenchmen, a civil engineer and a mathematician,</source>
        <translation>A finales del siglo XIX, dos franceses, un ingeniero civil y un matemático,</translation>
    </message>
    <message>
        <source>improved on those rods. Their set of rulers allows both multiplication and</source>
        <translation>mejoraron esas varillas. Su juego de regletas permite tanto la multiplicación como</translation>
    </message>
    <message>
        <source>division without adding up the digits in the parallelograms of the older rods:</source>
        <translation>la división sin sumar las cifras en los paralelogramos de las varillas antiguas:</translation>
    </message>
    <message>
        <source>the answer is read straight off the rulers, one digit per rod.</source>
        <translation>el resultado se lee directamente en las regletas, una cifra por regleta.</translation>
    </message>
    <message>
        <source>The current implementation handles only multiplication.</source>
        <translation>La versión actual solo hace multiplicaciones.</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>HISTORIA</translation>
    </message>
</context>
<context>
    <name>TInfoFormDescription</name>
    <message>
        <source>Dorvelle&apos;s Rods</source>
        <translation>Regletas de Dorvelle</translation>
    </message>
</context>
<context>
    <name>TLessonView</name>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
</context>
<context>
    <name>TMultiplyDialog</name>
    <message>
        <source>Multiply a number</source>
        <translation>Multiplicar un número</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplicación</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicador</translation>
    </message>
    <message>
        <source>&amp;Multiplier:</source>
        <translation>&amp;Multiplicador:</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>the %1, digit %2 from the right</source>
        <translation>el %1, cifra %2 empezando por la derecha</translation>
    </message>
    <message>
        <source>one digit missing on the left</source>
        <translation>falta una cifra a la izquierda</translation>
    </message>
    <message>
        <source>%1 digits missing on the left</source>
        <translation>faltan %1 cifras a la izquierda</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Show the r&amp;ods</source>
        <translation>Mostrar las re&amp;gletas</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>A new series of problems from this seed</source>
        <translation>Una serie nueva de ejercicios a partir de esta semilla</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>Nue&amp;va semilla</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>Regletas</translation>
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
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Intentarlo otra vez</translation>
    </message>
    <message>
        <source>Ne&amp;xt problem</source>
        <translation>E&amp;jercicio siguiente</translation>
    </message>
    <message>
        <source>M&amp;ake a worksheet...</source>
        <translation>&amp;Hacer una ficha...</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Digits of the &amp;number:</source>
        <translation>Cifras del &amp;número:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;emilla:</translation>
    </message>
    <message>
        <source>Digits of the &amp;divisor:</source>
        <translation>Cifras del &amp;divisor:</translation>
    </message>
    <message>
        <source>Digits of the &amp;multiplier:</source>
        <translation>Cifras del &amp;multiplicador:</translation>
    </message>
    <message>
        <source>&amp;Quotient:</source>
        <translation>C&amp;ociente:</translation>
    </message>
    <message>
        <source>&amp;Product:</source>
        <translation>&amp;Producto:</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>Cociente</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>No problems: %1 %2.</source>
        <translation>No hay ejercicios: %1 %2.</translation>
    </message>
    <message>
        <source>Problem %1: %2 =</source>
        <translation>Ejercicio %1: %2 =</translation>
    </message>
    <message>
        <source>The rods for %1</source>
        <translation>Las regletas para %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Bien!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Good reading!</source>
        <translation>¡Bien leído!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>¡Excelente!</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <translation>Bien: %1 de %2</translation>
    </message>
    <message>
        <source> remainder </source>
        <translation> resto </translation>
    </message>
    <message>
        <source>the remainder %1</source>
        <translation>el resto %1</translation>
    </message>
    <message>
        <source>Your answer, wrong: %1</source>
        <translation>Tu respuesta, incorrecta: %1</translation>
    </message>
    <message>
        <source>Not yet: %1. The reading from the first wrong digit is below; step through it, then try again or go on.</source>
        <translation>Todavía no: %1. Debajo está la lectura desde la primera cifra incorrecta; recórrela paso a paso y luego inténtalo otra vez o sigue adelante.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>The whole reading: %1</source>
        <translation>La lectura completa: %1</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ancho completo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
</context>
<context>
    <name>TSheetArguments</name>
    <message>
        <source>--%1 must be millimetres like 5.5 (at most two places after the point), not &apos;%2&apos;</source>
        <translation>--%1 tiene que ser milímetros como 5.5 o 5,5 (como mucho dos decimales), no «%2»</translation>
    </message>
    <message>
        <source>--%1 must be a whole number, not &apos;%2&apos;</source>
        <translation>--%1 tiene que ser un número entero, no «%2»</translation>
    </message>
    <message>
        <source>Sheets are written with --sheets FILE; see --help</source>
        <translation>Las hojas se escriben con --sheets ARCHIVO; consulta --help</translation>
    </message>
    <message>
        <source>--%1 %2: the file name must end in .pdf or .svg</source>
        <translation>--%1 %2: el nombre del archivo tiene que terminar en .pdf o .svg</translation>
    </message>
    <message>
        <source>--%1 applies only to an SVG: a PDF has no cut outlines</source>
        <translation>--%1 solo se aplica a un SVG: un PDF no tiene contornos de corte</translation>
    </message>
    <message>
        <source>%1 is not given and its default, %2, does not fit: %3</source>
        <translation>%1 no se ha dado y su valor por defecto, %2, no cabe: %3</translation>
    </message>
</context>
<context>
    <name>TSheetFiles</name>
    <message>
        <source>%1 has the name of a sheet but was not written by this program; it is left as it is</source>
        <translation>%1 tiene el nombre de una hoja pero no lo ha escrito este programa; se deja como está</translation>
    </message>
    <message>
        <source>%1 have the names of sheets but were not written by this program; they are left as they are</source>
        <translation>%1 tienen los nombres de hojas pero no los ha escrito este programa; se dejan como están</translation>
    </message>
</context>
<context>
    <name>TSheetLayout</name>
    <message>
        <source>Multiplying set</source>
        <translation>Juego de multiplicar</translation>
    </message>
    <message>
        <source>Dividing set</source>
        <translation>Juego de dividir</translation>
    </message>
    <message>
        <source>Multiplying and dividing sets</source>
        <translation>Juegos de multiplicar y de dividir</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>, one extra copy</source>
        <translation>, una copia más</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Rod %1</source>
        <translation>Regleta %1</translation>
    </message>
    <message>
        <source>Divisor ruler</source>
        <translation>Regleta del divisor</translation>
    </message>
    <message>
        <source>Ruler %1</source>
        <translation>Regleta %1</translation>
    </message>
    <message>
        <source>Remainder ruler</source>
        <translation>Regleta del resto</translation>
    </message>
    <message>
        <source>Margins of %1 mm leave too little of a %2 x %3 mm sheet</source>
        <translation>Unos márgenes de %1 mm dejan demasiado poco de una hoja de %2 x %3 mm</translation>
    </message>
    <message>
        <source>Cut marks need a gutter of at least %1 mm; choose a wider gutter, cut lines or a gutter of 0 to share the cuts</source>
        <translation>Las marcas de corte necesitan una separación de al menos %1 mm; elige una separación mayor, líneas de corte o una separación de 0 para compartir los cortes</translation>
    </message>
    <message>
        <source>Cut lines need a gutter of at least %1 mm, or a gutter of 0 to share the cuts</source>
        <translation>Las líneas de corte necesitan una separación de al menos %1 mm, o una separación de 0 para compartir los cortes</translation>
    </message>
    <message>
        <source>A kerf of %1 mm makes the cut outlines of neighbouring strips touch across a gutter of %2 mm; the largest kerf that fits is %3 mm, or a gutter of 0 shares the cuts</source>
        <translation>Un ancho de corte de %1 mm hace que los contornos de tiras vecinas se toquen a través de una separación de %2 mm; el mayor ancho de corte que cabe es %3 mm, o una separación de 0 comparte los cortes</translation>
    </message>
    <message>
        <source>A kerf of %1 mm grows the cut outlines out of the printable area; the largest kerf that fits is %2 mm</source>
        <translation>Un ancho de corte de %1 mm saca los contornos de corte del área imprimible; el mayor ancho de corte que cabe es %2 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide does not fit the %2 mm across the sheet; the widest that fits is %3 mm</source>
        <translation>Una regleta de %1 mm de ancho no cabe en los %2 mm de ancho de la hoja; la más ancha que cabe mide %3 mm</translation>
    </message>
    <message>
        <source>A rod of %1 rows %2 mm high does not fit the %3 mm the sheet leaves; the largest unit height that fits is %4 mm</source>
        <translation>Una regleta de %1 filas de %2 mm de alto no cabe en los %3 mm que deja la hoja; la mayor altura de fila que cabe es %4 mm</translation>
    </message>
    <message>
        <source>No rod fits the %1 mm the sheet leaves: a rod of %2 rows needs %3 mm at the smallest unit height, %4 mm</source>
        <translation>Ninguna regleta cabe en los %1 mm que deja la hoja: una regleta de %2 filas necesita %3 mm con la altura de fila más pequeña, %4 mm</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Hoja %1 de %2</translation>
    </message>
    <message>
        <source>Print at 100% (actual size)</source>
        <translation>Imprimir al 100 % (tamaño real)</translation>
    </message>
    <message>
        <source>The calibration piece, an index rod and a %1 mm square, does not fit the sheet</source>
        <translation>La pieza de calibración, una regleta índice y un cuadrado de %1 mm, no cabe en la hoja</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Juego %1</translation>
    </message>
    <message>
        <source>Calibration piece</source>
        <translation>Pieza de calibración</translation>
    </message>
    <message>
        <source>Square %1 x %1 mm</source>
        <translation>Cuadrado de %1 x %1 mm</translation>
    </message>
    <message>
        <source>Rod width %1 mm</source>
        <translation>Ancho de regleta %1 mm</translation>
    </message>
    <message>
        <source>Unit height %1 mm</source>
        <translation>Altura de fila %1 mm</translation>
    </message>
    <message>
        <source>Kerf %1 mm</source>
        <translation>Ancho de corte %1 mm</translation>
    </message>
    <message>
        <source>Gutter %1 mm</source>
        <translation>Separación %1 mm</translation>
    </message>
    <message>
        <source>Cut colour %1</source>
        <translation>Color de corte %1</translation>
    </message>
    <message>
        <source>%1, 1 copy</source>
        <translation>%1, 1 copia</translation>
    </message>
    <message>
        <source>%1, %2 copies</source>
        <translation>%1, %2 copias</translation>
    </message>
</context>
<context>
    <name>TSheetsDialog</name>
    <message>
        <source>Make a set</source>
        <translation>Hacer un juego</translation>
    </message>
    <message>
        <source>Multiplying</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Dividing</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Complete s&amp;ets</source>
        <translation>Juegos compl&amp;etos</translation>
    </message>
    <message>
        <source>Rods for these &amp;numbers</source>
        <translation>Regletas para estos &amp;números</translation>
    </message>
    <message>
        <source>C&amp;ontents:</source>
        <translation>C&amp;ontenido:</translation>
    </message>
    <message>
        <source>One e&amp;xtra copy of every rod</source>
        <translation>Una copia e&amp;xtra de cada regleta</translation>
    </message>
    <message>
        <source>Each set on a sheet of &amp;its own</source>
        <translation>Cada juego en &amp;una hoja propia</translation>
    </message>
    <message>
        <source>Rod &amp;width (mm):</source>
        <translation>Ancho de re&amp;gleta (mm):</translation>
    </message>
    <message>
        <source>&amp;Unit height (mm):</source>
        <translation>Altura de &amp;fila (mm):</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>&amp;Font size (points):</source>
        <translation>&amp;Tamaño de letra (puntos):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom paper width (mm)</source>
        <translation>Ancho del papel personalizado (mm)</translation>
    </message>
    <message>
        <source>Custom paper height (mm)</source>
        <translation>Alto del papel personalizado (mm)</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apel:</translation>
    </message>
    <message>
        <source>&amp;Margins (mm):</source>
        <translation>&amp;Márgenes (mm):</translation>
    </message>
    <message>
        <source>&amp;Gutter (mm):</source>
        <translation>Separac&amp;ión (mm):</translation>
    </message>
    <message>
        <source>T&amp;hin cut lines instead of cut marks</source>
        <translation>&amp;Líneas de corte finas en lugar de marcas</translation>
    </message>
    <message>
        <source>&amp;Cut colour (SVG):</source>
        <translation>&amp;Color de corte (SVG):</translation>
    </message>
    <message>
        <source>&amp;Kerf (mm, SVG):</source>
        <translation>Ancho de co&amp;rte (mm, SVG):</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Digits, triangles and wedges as filled areas to engrave, or as outlines to score: the whole sheet as vector work</source>
        <translation>Cifras, triángulos y cuñas como superficies rellenas para grabar, o como contornos para marcar: toda la hoja como trabajo vectorial</translation>
    </message>
    <message>
        <source>Engra&amp;ving (SVG):</source>
        <translation>Gra&amp;bado (SVG):</translation>
    </message>
    <message>
        <source>Preview of the sheets</source>
        <translation>Vista previa de las hojas</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Guardar P&amp;DF...</translation>
    </message>
    <message>
        <source>Save &amp;SVG...</source>
        <translation>Guardar &amp;SVG...</translation>
    </message>
    <message>
        <source>Cali&amp;bration piece...</source>
        <translation>Pie&amp;za de calibración...</translation>
    </message>
    <message>
        <source>A 50 mm square with the settings written in it and one index rod, to check the scale and the kerf first</source>
        <translation>Un cuadrado de 50 mm con los ajustes escritos dentro y una regleta índice, para comprobar primero la escala y el ancho de corte</translation>
    </message>
    <message>
        <source>Use %1 mm</source>
        <translation>Usar %1 mm</translation>
    </message>
    <message>
        <source>No sheets: a value is refused above.</source>
        <translation>No hay hojas: se rechaza un valor de arriba.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save SVG</source>
        <translation>Guardar SVG</translation>
    </message>
    <message>
        <source>SVG for laser cutters (*.svg)</source>
        <translation>SVG para cortadoras láser (*.svg)</translation>
    </message>
    <message>
        <source>Save the calibration piece</source>
        <translation>Guardar la pieza de calibración</translation>
    </message>
    <message>
        <source>Se&amp;t:</source>
        <translation>&amp;Juego:</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>x</source>
        <comment>between the paper&apos;s width and height</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 hoja</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 hojas</translation>
    </message>
</context>
<context>
    <name>TStepBar</name>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>The first step (Home)</source>
        <translation>El primer paso (Inicio)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>The step before (Left, Backspace, Page Up)</source>
        <translation>El paso anterior (Izquierda, Retroceso, Re Pág)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>The next step (Right, Space, Page Down)</source>
        <translation>El paso siguiente (Derecha, Espacio, Av Pág)</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>The last step (End)</source>
        <translation>El último paso (Fin)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>La imagen completa</translation>
    </message>
</context>
<context>
    <name>TWorkedExampleWindow</name>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>The lesson, full screen (F5); Escape returns</source>
        <translation>La lección a pantalla completa (F5); Escape para volver</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Número:</translation>
    </message>
    <message>
        <source>Rod &amp;width:</source>
        <translation>&amp;Ancho de regleta:</translation>
    </message>
    <message>
        <source>Unit &amp;height:</source>
        <translation>Altura de &amp;fila:</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Más menús</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>, step %1 of %2: %3</source>
        <translation>, paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>The whole %1: %2. Next or the Right key steps through it.</source>
        <translation>La %1 completa: %2. «Siguiente» o la flecha derecha la recorre paso a paso.</translation>
    </message>
    <message>
        <source>There is no picture yet: type a number and a %1 and press &quot;Draw&quot;</source>
        <translation>Todavía no hay imagen: escribe un número y un %1 y pulsa «Dibujar»</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Imagen</translation>
    </message>
</context>
<context>
    <name>TWorksheetArguments</name>
    <message>
        <source>--worksheet %1: the file name must end in .pdf</source>
        <translation>--worksheet %1: el nombre del archivo tiene que terminar en .pdf</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Make a worksheet</source>
        <translation>Hacer una ficha</translation>
    </message>
    <message>
        <source>On pages after the problems</source>
        <translation>En páginas tras los ejercicios</translation>
    </message>
    <message>
        <source>In a separate file, NAME-key.pdf</source>
        <translation>En un archivo aparte, NOMBRE-key.pdf</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Guardar PDF...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>E&amp;jercicios:</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Soluciones:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apel:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;emilla:</translation>
    </message>
    <message>
        <source>The worksheet cannot be made: %1 %2</source>
        <translation>No se puede hacer la ficha: %1 %2</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Guardar ficha</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
    </message>
</context>
<context>
    <name>WorkedMeasures</name>
    <message>
        <source>The rod width must be from %1 to %2.</source>
        <translation>El ancho de regleta tiene que ir de %1 a %2.</translation>
    </message>
    <message>
        <source>The unit height must be from %1 to %2.</source>
        <translation>La altura de fila tiene que ir de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1%2</source>
        <translation>Regletas de multiplicar de Dorvelle - %1%2</translation>
    </message>
    <message>
        <source>is too small for a problem of these sizes: one needs %1 x %2 mm within margins of %3 mm</source>
        <translation>es demasiado pequeño para un ejercicio de estos tamaños: uno necesita %1 x %2 mm dentro de márgenes de %3 mm</translation>
    </message>
    <message>
        <source>Multiplication with the rods</source>
        <translation>Multiplicar con las regletas</translation>
    </message>
    <message>
        <source>Division with the rods</source>
        <translation>Dividir con las regletas</translation>
    </message>
    <message>
        <source>Answer key: multiplication with the rods</source>
        <translation>Soluciones: multiplicar con las regletas</translation>
    </message>
    <message>
        <source>Answer key: division with the rods</source>
        <translation>Soluciones: dividir con las regletas</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>%1 - page %2 of %3</source>
        <translation>%1 - página %2 de %3</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>The worksheet has no such document</source>
        <translation>La ficha no tiene ese documento</translation>
    </message>
    <message>
        <source>Answer key: </source>
        <translation>Soluciones: </translation>
    </message>
    <message>
        <source>Worksheet: </source>
        <translation>Ficha: </translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Una página PDF no puede tener este papel</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>El PDF no puede empezar</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>El PDF no admite otra página</translation>
    </message>
    <message>
        <source>The PDF of the worksheet could not be completed</source>
        <translation>No se ha podido terminar el PDF de la ficha</translation>
    </message>
</context>
<context>
    <name>WorksheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
</TS>
