# The header bar; its content comes with the menu pages.
object Header active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuHeader
