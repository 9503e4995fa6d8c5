# The page of the skateshop screen: its screen's widgets come with it.
object Shop active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuShop
