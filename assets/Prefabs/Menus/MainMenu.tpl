# The page of the main menu: its screen's widgets come with it.
object MainMenu active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuMain
