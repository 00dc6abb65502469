BrellQuarnet Script File
[Comments]
 0
A young crescent after the new moon of Nisan 5785 (conjunction on March 29, 2025).
(You can close this window by double clicking on a text line.)
[DateTime]
03/30/2025
19:00:00
0
[Comments]
 1
The evening after the conjunction: the moon is about a day old,
low in the west after sunset, and hard to see.
(You can close this window by double clicking on a text line.)
[DateTime]
03/31/2025
19:15:00
0
[Comments]
 1
A day later the crescent stands higher and is easily seen.
(You can close this window by double clicking on a text line.)
